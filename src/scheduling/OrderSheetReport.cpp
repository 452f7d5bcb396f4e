// The order sheet's layout (ppReport1): the shared page frame with the
// database user in its footer; one group per order with its header data, the
// raw material received for it (origin "P" only) and the products to produce.

#include "db/DisplayFormat.h"
#include "scheduling/OrderSheet.h"
#include "services/Session.h"

namespace pcp::scheduling {

using framework::report::Band;
using framework::report::Group;
using framework::report::PrintContext;
using framework::report::ReportItem;
using framework::report::Section;
using framework::report::TF_Relatorio_Default5;

namespace {

// One text line's height. A column header is 4 taller to hold its two rules.
constexpr double kLine = 14;
// Each column starts at the previous column's left plus its width plus this gap.
constexpr double kGap = 3;

// flag columns print Sim or Não instead of the field's value. numeric columns are right-aligned.
struct SheetColumn {
  QString title;
  const char* field;
  double width;
  bool numeric = false;
  bool flag = false;
};

// The report's text font at 7 points, bold only for captions and totals.
QFont sheetFont(bool bold = false) {
  QFont font = TF_Relatorio_Default5::textFont();
  font.setPointSizeF(7);
  font.setBold(bold);
  return font;
}

// Column titles between lines, and one detail line of the same columns.
void addColumns(Section& section, const db::DatasetModel& model, const QList<SheetColumn>& columns) {
  // Columns of width 60 and 50 put the second one at 63 and leave left at 116, which is also the
  // length of the two header rules.
  double left = 0;
  section.columnHeader.height = kLine + 4;
  section.detail.height = kLine;
  for (const SheetColumn& column : columns) {
    const Qt::Alignment align = (column.numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const QRectF at(left, 0, column.width, kLine);
    // Titles sit 2 below the top rule. The lower rule at kLine + 3 stays inside the kLine + 4
    // header.
    section.columnHeader.items << ReportItem::label(at.translated(0, 2), column.title, sheetFont(), align);
    // The model column is looked up once while the layout is built, and the detail items capture
    // it.
    const int modelColumn = model.columnOf(QLatin1String(column.field));
    if (column.flag) {
      section.detail.items << ReportItem::computed(
          at,
          [modelColumn](const PrintContext& c) {
            // Only the value 1 prints Sim; 0, null (read as 0) or any other number prints Não.
            const bool on = c.model->index(c.row, modelColumn).data(Qt::EditRole).toInt() == 1;
            return on ? OrderSheet::tr("Sim") : OrderSheet::tr("Não");
          },
          sheetFont(), align);
    } else {
      section.detail.items << ReportItem::field(at, modelColumn, sheetFont(), align);
    }
    left += column.width + kGap;
  }
  section.columnHeader.items << ReportItem::line(QRectF(0, 0, left, 1)) << ReportItem::line(QRectF(0, kLine + 3, left, 1));
}

ReportItem caption(double left, double top, double width, const QString& text) {
  return ReportItem::label(QRectF(left, top, width, kLine), text, sheetFont(true));
}

// A sub-report of the order's rows in `rows`, read again for the order as it
// prints, under its title.
std::shared_ptr<Section> subreport(db::Dataset& rows, const db::DatasetModel& model, const QVariant& order,
                                   const QString& title, double titleTop) {
  // The section reads through model, which stays bound to rows. beforePrint closes rows and
  // reopens it for the order, so the model holds that order's rows when the section prints. rows
  // is captured by reference.
  auto section = std::make_shared<Section>();
  section->model = &model;
  section->beforePrint = [&rows, order](const PrintContext&) {
    rows.close();
    rows.setParam(QStringLiteral("ID_TABELA_PCP"), order);
    rows.open();
  };
  // The band is titleTop taller than one line, so the caption sits titleTop below its top: 4 for
  // raw material, 8 for products.
  section->title.height = kLine + titleTop;
  section->title.items << caption(0, titleTop, 300, title);
  return section;
}

}  // namespace

// Builds the landscape page frame, the raw-material and products sub-reports, then the main
// section over the header query grouped by order id. The server time and database user are read
// each time a report is built; the logo is read once.
std::unique_ptr<TF_Relatorio_Default5> OrderSheet::report() {
  auto sheet = std::make_unique<TF_Relatorio_Default5>();
  sheet->orientation = QPageLayout::Landscape;
  sheet->title = tr("Programação Produção");
  sheet->logo = logo();
  sheet->printedAt = services::DataHoraServidor(connection_);
  sheet->footerCaption = services::UsuarioBanco(connection_);
  sheet->pageCaption = tr("Pag.:");
  const double width = sheet->bodyWidth();
  // The order comes from the header query's parameter, so it must be set before this runs. Both
  // sub-reports use this one value for every group.
  const QVariant order = relatorio_.param(QStringLiteral("ID_TABELA_PCP"));

  // PedidoDesossa: the raw material received for the order.
  auto desossa = subreport(desossa_, *desossaModel_, order, tr("Matéria-Prima"), 4);
  addColumns(*desossa, *desossaModel_,
             {{tr("Quantidade"), "QUANTIDADE", 60, true},
              {tr("Placa"), "PLACA", 50},
              {tr("Observação"), "OBSERVACAO", 80},
              {tr("Procedência"), "DESCRICAO_PROCEDENCIA", 80},
              {tr("Produto"), "DESCRICAO_PRODUTO", 140},
              {tr("Data Abate"), "DATA_ABATE", 60},
              {tr("Lote Abate"), "NUMERO_LOTE", 56, true},
              {tr("SIF"), "SIF", 30, true},
              {tr("Certificado"), "NUMERO_CERTIFICADO", 62},
              {tr("Recepção"), "ID_RECEPCAO_PRODUTO", 50, true},
              {tr("Linha Abate"), "DESCRICAO_LINHA", 74},
              {tr("Sobra"), "SOBRA", 34, false, true},
              {tr("Ignorar Pesagem"), "IGNORA_PESAGEM_CONFERENCIA", 84, false, true},
              {tr("Ignorar Leitura"), "IGNORA_LEITURA_ETIQUETA", 80, false, true}});
  // The total adds QUANTIDADE over every row the model holds for the order; lines of 120 and 80
  // print 200.
  const int quantidade = desossaModel_->columnOf(QStringLiteral("QUANTIDADE"));
  desossa->summary.height = kLine + 6;
  // The rule spans the quantity column and the caption, and "Total" sits just right of the 60-wide
  // sum.
  desossa->summary.items << ReportItem::line(QRectF(0, 1, 120, 1)) << caption(64, 3, 56, tr("Total"))
                         << ReportItem::computed(
                                QRectF(0, 3, 60, kLine),
                                [quantidade](const PrintContext& c) {
                                  double total = 0;
                                  for (int row = 0; row < c.model->rowCount(); ++row) {
                                    total += c.model->index(row, quantidade).data(Qt::EditRole).toDouble();
                                  }
                                  return db::display::formatNumber(total, QStringLiteral(",0"));
                                },
                                sheetFont(true), Qt::AlignRight | Qt::AlignVCenter);

  // ItensOrdemProducao: the products to produce.
  auto itens = subreport(itemProducao_, *itemProducaoModel_, order, tr("Produtos a Produzir"), 8);
  addColumns(*itens, *itemProducaoModel_,
             {{tr("Lote"), "LOTE", 30, true},
              {tr("Produto"), "DESCRICAO_PRODUTO", 190},
              {tr("Quantidade"), "QUANTIDADE_PRODUZIR", 80, true},
              {tr("Un."), "TIPO_UNIDADE_MEDIDA", 22},
              {tr("Destino"), "DESTINO", 80},
              {tr("Ref. Cliente"), "REFERENCIA_CLIENTE", 80},
              {tr("Layout"), "LAYOUT", 130},
              {tr("Data Etiqueta"), "DATA_ETIQUETA", 74},
              {tr("Validade"), "DIAS_VALIDADE", 56},
              {tr("Estimativa"), "ESTIMATIVA", 64, true},
              {tr("Registro"), "REGISTRO_ROTULO", 70},
              {tr("Rastreabilidade"), "RASTREABILIDADE", 96}});
  const int observacao = itemProducaoModel_->columnOf(QStringLiteral("OBSERVACAO"));
  // OBSERVACAO is not one of the columns. It prints as a memo under each product line, indented 40
  // and as wide as the rest of the body.
  itens->detail.items << ReportItem::memo(QRectF(40, kLine, width - 40, 0), observacao, sheetFont());

  // One group per order.
  Section main;
  main.model = relatorioModel_.get();
  const auto column = [this](const char* field) { return relatorioModel_->columnOf(QLatin1String(field)); };
  Group group;
  const int id = column("ID_TABELA_PCP");
  // The key is the order id as text, so the header and the products footer print once for each
  // distinct id in the header rows.
  group.key = [id](const PrintContext& c) { return c.fieldText(id); };
  group.header.height = 2 * kLine + 6;
  // Two header lines, with labels at 0 and 400 and values at 104 and 504.
  group.header.items << caption(0, 2, 100, tr("Linha Produção:"))
                     << ReportItem::field(QRectF(104, 2, 290, kLine), column("DESCRICAO"), sheetFont())
                     << caption(400, 2, 100, tr("Ordem Produção:"))
                     << ReportItem::field(QRectF(504, 2, 120, kLine), id, sheetFont())
                     << caption(0, kLine + 4, 100, tr("Família:"))
                     << ReportItem::field(QRectF(104, kLine + 4, 290, kLine), column("DESCRICAO_FAMILIA"), sheetFont())
                     << caption(400, kLine + 4, 100, tr("Data Programação:"))
                     << ReportItem::field(QRectF(504, kLine + 4, 120, kLine), column("DATA_PROGRAMACAO"), sheetFont());
  // The products print in the group footer, after the order's detail band.
  group.footer.subreports << itens;
  main.groups << group;
  const int origem = column("ORIGEM");
  // The detail band, and with it the raw-material sub-report, prints only when ORIGEM's text is
  // exactly "P".
  main.detail.printWhen = [origem](const PrintContext& c) { return c.fieldText(origem) == QLatin1String("P"); };
  main.detail.subreports << desossa;
  sheet->sections << main;
  return sheet;
}

}  // namespace pcp::scheduling
