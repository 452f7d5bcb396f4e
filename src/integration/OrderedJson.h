#pragma once
// A JSON value whose objects keep their members in the order they were added.
// The integration service receives the documents, and the exchange log stores
// them, member by member in the order the peer expects; QJsonObject sorts its
// keys, so documents are built and written with this type (replies are still
// parsed with Qt's JSON classes).

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace pcp::integration {

class OrderedJson {
 public:
  enum class Kind { Null, Boolean, Integer, Number, String, Array, Object };

  OrderedJson() = default;  // null
  static OrderedJson boolean(bool value);
  static OrderedJson integer(qlonglong value);
  static OrderedJson number(double value);  // not finite: null
  static OrderedJson string(const QString& value);
  static OrderedJson array();
  static OrderedJson object();

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }

  // Objects: appends a member (a name already there is replaced in place).
  OrderedJson& add(const QString& name, OrderedJson value);
  // Objects: removes a member; false when there was none.
  bool remove(const QString& name);
  // Objects: the member of that name, or null when there is none.
  const OrderedJson* member(const QString& name) const;
  const QList<std::pair<QString, OrderedJson>>& members() const { return members_; }

  // Arrays.
  void append(OrderedJson value);
  const QList<OrderedJson>& elements() const { return elements_; }

  // Compact UTF-8 text.
  QByteArray toJson() const;

 private:
  void write(QByteArray& out) const;

  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  qlonglong integer_ = 0;
  double number_ = 0;
  QString string_;
  QList<OrderedJson> elements_;
  QList<std::pair<QString, OrderedJson>> members_;
};

}  // namespace pcp::integration
