#pragma once
// The detail form's plant with products to produce: the real item editor in
// the form's item slot, opened by each test on a new or an existing item of
// an order, which the test plays while the editor is shown.
//
// Products of company 1 (codes as text): 1001 "Picanha" (deboning line,
// 20 kg gross, 40 boxes a pallet), 1002 "Contra Filé Export" (an export
// line), 1003 "Couro" (a line of origin 'X'), 1004 "Sebo" (a line without
// origin), and "10'5" "Cupim" (a code holding a quote). Sales order 500 is
// open and carries 1001 and 1002; 501 carries 1001 and is shipped.

#include <functional>

class QWidget;

#include "DetailFixture.h"
#include "editors/item/ItemEditorForm.h"

namespace pcp::detail {
class ItensPage;
}

namespace pcp::test {

// The person types text into an edit of a window and leaves it.
void typeInto(QWidget* edit, const QString& text);

class ItemEditorFixture : public DetailFixture {
 protected:
  ItemEditorFixture();

  // Order 7 of a line (the deboning line: origin 'P') shown in the detail
  // form; `order` changes its columns before it is listed.
  void openOrder(const QVariantMap& order = {}, qlonglong linha = kLinhaDesossa);
  // An item of order 7 in the table; returns its id.
  qlonglong addItem(const QString& codigoProduto, const QVariantMap& columns = {});
  // Opens the editor through the items page ("Inclui Item", "Altera Item")
  // on a new item or an existing one and runs `whileShown` while it shows.
  void newItem(const std::function<void(editors::item::ItemEditorForm&)>& whileShown);
  void editItem(qlonglong id, const std::function<void(editors::item::ItemEditorForm&)>& whileShown);
  // Types a product code and leaves the edit, as the person does.
  static void typeProduct(editors::item::ItemEditorForm& editor, const QString& code);
  // Production lot 1, product 1001 (which picks up sales order 500) and a quantity.
  static void fillItem(editors::item::ItemEditorForm& editor, double quantidade);

  editors::item::ItemEditorForm& editor() const;
  detail::ItensPage& page() const;
  db::Dataset& items();  // the page's Q_ItemTabelaPCP

 private:
  void showEditor(const std::function<void()>& entry,
                  const std::function<void(editors::item::ItemEditorForm&)>& whileShown);
};

}  // namespace pcp::test
