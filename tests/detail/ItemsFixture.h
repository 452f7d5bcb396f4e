#pragma once
// The detail form with its items page on a small plant: two products with
// their language, a production lot, an order (1) on the deboning line, and a
// stand-in item editor the tests play as the planner would (set the item's
// fields, press "Grava"). Errors the command guard hands on are recorded.

#include <functional>

#include "DetailFixture.h"
#include "detail/ItensPage.h"
#include "module/ExceptionHandler.h"

namespace pcp::test {

inline constexpr qlonglong kPicanha = 501;   // product "501"
inline constexpr qlonglong kAlcatra = 502;   // product "502"

class RecordedErrors : public module::ExceptionHandler {
 public:
  void handleException(const QString& text) noexcept override { texts << text; }
  QStringList texts;
};

class ItemsFixture : public DetailFixture {
 protected:
  ItemsFixture();

  // An item of order 1 that passes every check, with the given id.
  void addItem(qlonglong id, qlonglong produto = kPicanha, double quantidade = 100, int prioridade = 1);
  // Opens order 1 with the items page; `whileShown` runs while it shows.
  void withItems(const std::function<void(detail::ItensPage&)>& whileShown, qlonglong order = 1,
                 qlonglong line = kLinhaDesossa);
  // The next item editor display: `edit` plays the planner on the item row,
  // then "Grava" runs under a command guard. saved: whether it went through.
  void inEditor(const std::function<void(db::Dataset& item)>& edit, bool* saved = nullptr);
  // Runs a command as the view does: refusals are shown, errors recorded.
  bool command(const std::function<void()>& handler);
  StandInItemEditor& itemEditor() const { return static_cast<StandInItemEditor&>(*form->itemEditor()); }
  QVariant itemColumn(qlonglong id, const QString& column);
  int itemCount(qlonglong order = 1);

  RecordedErrors errors;
  detail::ItensPage* page = nullptr;
};

}  // namespace pcp::test
