/*
 * Sets up, for each test, a plant database with an item table of 80 rows split into two groups and
 * a one-row note table, reads each through a Dataset wrapped in a DatasetModel, and builds over
 * them a report long enough for two pages. SetUp inserts the rows before the item dataset is
 * opened, and the models it makes are what twoPageReport and the tests then read. frame stamps a
 * report with a title and the server's time, which the print tests look for on each page. pdfText
 * reads a printed PDF back as text through the pdftotext tool.
 */
#pragma once
// A plant database with a small table of order items, read through a
// Dataset and its table model, and a report over it long enough for two
// pages: groups, a sub-report, a memo and a summary.

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/DatasetModel.h"
#include "framework/report/Relatorio_Default5.h"
#include "services/Session.h"
#include "support/PlantDbFixture.h"

namespace pcp::framework::report {

// Ids 1 to 40 fall in Desossa and 41 to 80 in Miúdos, which gives the two groups; the summary
// prints this count.
inline constexpr int kItemRows = 80;
// Written only into item 1's note, long enough that the memo has to wrap it.
inline const QString kLongNote = QStringLiteral(
    "Embalar em caixas de papelão de dezoito quilos com etiqueta de rastreabilidade, manter a temperatura "
    "entre zero e quatro graus e conferir o lacre do SIF antes da expedição para o cliente");

// The text of a PDF as pdftotext reads it, page breaks as form feeds.
inline QString pdfText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  // Yields an empty string when pdftotext cannot run, takes over a minute or exits non-zero, so
  // the text checks fail instead of hanging.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

class ReportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QSqlQuery sql(plant.database());
    ASSERT_TRUE(sql.exec("CREATE TABLE RELATORIO_ITEM (ID INTEGER PRIMARY KEY, GRUPO TEXT, PRODUTO TEXT, "
                         "QUANTIDADE REAL, OBSERVACAO TEXT)"));
    ASSERT_TRUE(sql.exec("CREATE TABLE RELATORIO_NOTA (ID INTEGER PRIMARY KEY, NOTA TEXT)"));
    ASSERT_TRUE(sql.exec("INSERT INTO RELATORIO_NOTA VALUES (1, 'Nota de conferência')"));
    ASSERT_TRUE(sql.prepare("INSERT INTO RELATORIO_ITEM VALUES (?, ?, ?, ?, ?)"));
    for (int id = 1; id <= kItemRows; ++id) {
      sql.addBindValue(id);
      sql.addBindValue(id <= 40 ? "Desossa" : "Miúdos");
      sql.addBindValue(QStringLiteral("Produto %1").arg(id, 3, 10, QLatin1Char('0')));
      // Item 1 gets 1000.5 and item 80 gets 80040, printed as 1.000,50 and 80.040,00 under the
      // quantity's display format.
      sql.addBindValue(id * 1000.5);
      sql.addBindValue(id == 1 ? kLongNote : QString());
      ASSERT_TRUE(sql.exec());
    }
    // Takes the connection that plant already opened under its name.
    connection = db::Connection::adopt(plant.connectionName());
    items = std::make_unique<db::Dataset>(
        connection, QStringLiteral("SELECT ID, GRUPO, PRODUTO, QUANTIDADE, OBSERVACAO FROM RELATORIO_ITEM ORDER BY ID"));
    items->addFields({{"ID", db::FieldType::Integer, "Código"},
                      {"GRUPO", db::FieldType::Text, "Grupo"},
                      {"PRODUTO", db::FieldType::Text, "Produto"},
                      {"QUANTIDADE", db::FieldType::Number, "Quantidade", ",0.00"},
                      {"OBSERVACAO", db::FieldType::Text, "Observação"}});
    // Opened only after the inserts, so it reads all 80 rows.
    items->open();
    itemModel = std::make_unique<db::DatasetModel>(*items);
    // Left closed here: the note section's beforePrint reopens it each time it prints.
    notes = std::make_unique<db::Dataset>(connection, QStringLiteral("SELECT NOTA FROM RELATORIO_NOTA"));
    notes->addFields({{"NOTA", db::FieldType::Text, "Nota"}});
    noteModel = std::make_unique<db::DatasetModel>(*notes);
    ASSERT_TRUE(folder.isValid());
  }

  // The page frame as a screen fills it: the server's clock, never the workstation's.
  void frame(TF_Relatorio_Default5& report, const QString& title) {
    report.title = title;
    // The tests compare the printed emission time with this value.
    report.printedAt = services::DataHoraServidor(connection);
  }

  std::unique_ptr<TF_Relatorio_Default5> twoPageReport() {
    auto report = std::make_unique<TF_Relatorio_Default5>();
    frame(*report, QStringLiteral("Programação Produção"));
    const QFont font = TF_Relatorio_Default5::textFont();
    // Looked up once and captured by value in the group's key and header.
    const int grupo = itemModel->columnOf("GRUPO");

    // Held by pointer in the group footer's sub-reports.
    auto noteSection = std::make_shared<Section>();
    noteSection->model = noteModel.get();
    // Captures this, so the fixture must outlive the report; the reopen runs before each print,
    // and the note appears once per group.
    noteSection->beforePrint = [this](const PrintContext&) { notes->reopen(); };
    noteSection->detail.height = 15;
    noteSection->detail.items << ReportItem::field(QRectF(20, 0, 300, 15), 0, font);

    Section section;
    section.model = itemModel.get();
    section.columnHeader.height = 16;
    section.columnHeader.items << ReportItem::label(QRectF(0, 0, 200, 16), QStringLiteral("Produto"), font)
                               << ReportItem::label(QRectF(210, 0, 100, 16), QStringLiteral("Quantidade"), font,
                                                    Qt::AlignRight | Qt::AlignVCenter);
    Group group;
    // The key is the GRUPO text; rows come ordered by ID, so the group changes once, at id 41.
    group.key = [grupo](const PrintContext& c) { return c.fieldText(grupo); };
    group.header.height = 18;
    group.header.items << ReportItem::computed(
        QRectF(0, 0, 300, 18), [grupo](const PrintContext& c) { return QStringLiteral("Grupo: ") + c.fieldText(grupo); },
        font);
    group.footer.height = 4;
    group.footer.subreports << noteSection;
    section.groups << group;
    section.detail.height = 15;
    section.detail.items << ReportItem::field(QRectF(0, 0, 200, 15), itemModel->columnOf("PRODUTO"), font)
                         << ReportItem::field(QRectF(210, 0, 100, 15), itemModel->columnOf("QUANTIDADE"), font,
                                              Qt::AlignRight | Qt::AlignVCenter)
                         << ReportItem::memo(QRectF(320, 0, 300, 15), itemModel->columnOf("OBSERVACAO"), font);
    section.summary.height = 20;
    section.summary.items << ReportItem::computed(
        QRectF(0, 2, 300, 16), [](const PrintContext& c) { return QStringLiteral("Total de itens: %1").arg(c.model->rowCount()); },
        font);
    // Appends a copy of the section with its group and bands.
    report->sections << section;
    return report;
  }

  QString pdfPath(const QString& name) const { return folder.filePath(name); }

  static QString pdfText(const QString& path) { return report::pdfText(path); }

  // Members are destroyed in reverse order, so each model goes before its dataset and both go
  // before the connection and the database.
  test::PlantDb plant;
  db::Connection connection;
  std::unique_ptr<db::Dataset> items;
  std::unique_ptr<db::DatasetModel> itemModel;
  std::unique_ptr<db::Dataset> notes;
  std::unique_ptr<db::DatasetModel> noteModel;
  // A new temporary folder for each test, removed with its PDFs when the fixture is destroyed.
  QTemporaryDir folder;
};

}  // namespace pcp::framework::report
