#pragma once
// The printed order sheet of the scheduling screen's current order
// (B_PrintClick, ppReport1): the order's header, the raw material received
// for it (only for orders of origin "P") and the products to produce, shown
// in the preview. The three report datasets are closed before and after
// every print, also when it fails.

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/DatasetModel.h"
#include "framework/report/Relatorio_Default5.h"
#include "module/Interaction.h"

namespace pcp::scheduling {

// The computed columns of the products to produce.
namespace order_sheet {
inline constexpr double kUnlimited = 999999999;
// "Ilimitado" right-aligned in 18 characters from kUnlimited up; otherwise
// the number with three decimals.
QString quantidadeProduzir(double quantidade);
QString unidade(const QString& tipoUnidadeMedida);  // "Cx" for "U", else "Kg"
// "MI" without a sales order; "ME - " and the country with one.
QString destino(bool hasSalesOrder, const QString& pais);
// Pieces of a weighed item (quantity over the product's net weight, taken as
// 1 when it is 0); "-" for unit items and unlimited quantities.
QString estimativa(const QString& tipoUnidadeMedida, double quantidade, double pesoLiquido);
}  // namespace order_sheet

class OrderSheet {
  Q_DECLARE_TR_FUNCTIONS(pcp::scheduling::OrderSheet)

 public:
  OrderSheet(db::Connection connection, ui::Interaction& interaction);
  ~OrderSheet();

  db::Dataset& Q_Relatorio() { return relatorio_; }
  db::Dataset& Q_Desossa() { return desossa_; }
  db::Dataset& Q_ItemProducao() { return itemProducao_; }

  // Prints the sheet of the order into the preview.
  void print(qlonglong idTabelaPcp);
  // The report over the three datasets, for the order Q_Relatorio is open on
  // (print's own, and what tests print to a file).
  std::unique_ptr<framework::report::TF_Relatorio_Default5> report();

 private:
  void declareFields();
  void closeAll();
  QImage logo();

  db::Connection connection_;
  ui::Interaction& interaction_;
  db::Dataset relatorio_;
  db::Dataset desossa_;
  db::Dataset itemProducao_;
  // Made once the fields are declared: a model takes its columns from them.
  std::unique_ptr<db::DatasetModel> relatorioModel_;
  std::unique_ptr<db::DatasetModel> desossaModel_;
  std::unique_ptr<db::DatasetModel> itemProducaoModel_;
  // Read once per screen: a failed read is never tried again.
  std::optional<QImage> logo_;
};

}  // namespace pcp::scheduling
