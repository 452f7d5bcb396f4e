#pragma once
// The ticked orders of the processed-products grid (ListaOPSelecionadas) and,
// parallel to them, the caption each one's release command calls for
// (ListaCaptionLiberacao). The first ticked order decides the caption.

#include <QList>
#include <QString>
#include <QStringList>

namespace pcp::scheduling {

class ReleaseSelection {
 public:
  // Appends the order and its caption.
  void tick(qlonglong order, const QString& caption);
  // Removes the first occurrence of the order and the caption at its index;
  // an order that is not there changes nothing.
  void untick(qlonglong order);
  // Replaces both lists by new empty ones.
  void reset();

  bool isEmpty() const { return orders_.isEmpty(); }
  const QList<qlonglong>& ListaOPSelecionadas() const { return orders_; }
  const QStringList& ListaCaptionLiberacao() const { return captions_; }
  // The caption of the first ticked order; empty when nothing is ticked.
  QString caption() const { return captions_.isEmpty() ? QString() : captions_.first(); }

 private:
  QList<qlonglong> orders_;
  QStringList captions_;
};

}  // namespace pcp::scheduling
