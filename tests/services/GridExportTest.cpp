/*
 * Checks grid export to spreadsheet files. ExportaGridExcel asks the scripted interaction for a
 * path, writes an .xlsx file or a binary .xls file depending on the extension, and reports when it
 * is done. Each test reads the file back with Python's openpyxl or xlrd and compares the cells
 * with the model. The fixture model has a header row, a group row whose child must appear right
 * after it, text with quotes and non-ASCII characters, a 9000-character text and empty cells.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "services/GridExport.h"
#include "services/ServiceError.h"
#include "support/ScriptedInteraction.h"

namespace pcp::services {
namespace {

// Reads a spreadsheet back with the Debian Python readers: a JSON array of
// rows, each an array of cells (Null for an empty one).
const char* kReadXls = R"(
import json, sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
print(json.dumps([[sheet.cell_value(r, c) if sheet.cell_type(r, c) != xlrd.XL_CELL_EMPTY else None
                   for c in range(sheet.ncols)] for r in range(sheet.nrows)]))
)";
// Both scripts print the first sheet as JSON, so readBack needs only a python3 interpreter that
// has these modules.
const char* kReadXlsx = R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps([[cell.value for cell in row] for row in sheet.iter_rows()]))
)";

QJsonArray readBack(const char* script, const QString& path) {
  QProcess python;
  // The fixed system path is preferred when it exists; otherwise the interpreter is looked up on
  // PATH.
  const QString interpreter = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  python.start(interpreter, {"-c", QString::fromUtf8(script), path});
  // Passing -1 waits with no timeout. A nonzero exit fails the test with the script's error
  // output, yet the parsed array is still returned, and it is empty if the output was not a JSON
  // array.
  python.waitForFinished(-1);
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

QVariant cellValue(const QJsonValue& value) {
  // A cell read as null and a cell read as empty text both become an invalid QVariant, so either
  // one compares equal to an empty cell.
  if (value.isNull() || (value.isString() && value.toString().isEmpty())) return {};
  // JSON numbers come back as doubles, which is why the integer ids are expected as 1001.0 and so
  // on.
  if (value.isDouble()) return value.toDouble();
  return value.toString();
}

// The grid as a spreadsheet shows it: header row, then rows, numbers as double.
QList<QVariantList> sheetRows(const QJsonArray& json) {
  QList<QVariantList> rows;
  for (const QJsonValue& row : json) {
    QVariantList cells;
    for (const QJsonValue& cell : row.toArray()) cells << cellValue(cell);
    while (!cells.isEmpty() && !cells.last().isValid()) cells.removeLast();
    rows << cells;
  }
  return rows;
}

class GridExport : public ::testing::Test {
 protected:
  void SetUp() override {
    model.setHorizontalHeaderLabels({"O.P.", "Descrição", "Quantidade"});
    auto row = [](QVariant id, QString text, QVariant quantity) {
      QList<QStandardItem*> items;
      for (const QVariant& v : {id, QVariant(text), quantity}) {
        auto* item = new QStandardItem;
        // An invalid value leaves the item with no data, which gives the empty cells in the group
        // row and in the last row's quantity.
        if (v.isValid()) item->setData(v, Qt::EditRole);
        items << item;
      }
      return items;
    };
    model.appendRow(row(qlonglong(1001), "Costela \"ripa\" – ração", 12.5));
    QList<QStandardItem*> group = row({}, "Grupo Miúdos", {});
    // The child row hangs under the group's first item, and the expected rows list it directly
    // after its group.
    group.first()->appendRow(row(qlonglong(1002), "Fígado", 3));
    model.appendRow(group);
    model.appendRow(row(qlonglong(1003), QString(9000, QChar(0x00E7)), QVariant()));
    expected = {{"O.P.", "Descrição", "Quantidade"},
                {1001.0, "Costela \"ripa\" – ração", 12.5},
                {QVariant(), "Grupo Miúdos"},
                {1002.0, "Fígado", 3.0},
                {1003.0, QString(9000, QChar(0x00E7))}};
  }

  QString exportTo(const QString& name) {
    const QString path = dir.filePath(name);
    interaction.answerFile(path);
    ExportaGridExcel(interaction, model);
    // Every successful export must show the completion message and no other text.
    EXPECT_EQ(interaction.shownTexts(), QStringList{"Exportação do grid concluída."});
    return path;
  }

  QTemporaryDir dir;
  QStandardItemModel model;
  test::ScriptedInteraction interaction;
  QList<QVariantList> expected;
};

TEST_F(GridExport, XlsxHoldsHeadersAndEveryRowWithGroupsExpanded) {
  EXPECT_EQ(sheetRows(readBack(kReadXlsx, exportTo("grid.xlsx"))), expected);
}

TEST_F(GridExport, XlsInTheBinaryFormatReadsBackTheSame) {
  // The upper-case "grid.XLS" checks that the extension is matched without regard to case.
  EXPECT_EQ(sheetRows(readBack(kReadXls, exportTo("grid.XLS"))), expected);
}

TEST_F(GridExport, LargeXlsSpansManySectorsAndStringRecords) {
  // With 6000 rows of a number and a distinct short text, plus the header, the sheet has 6001
  // rows; the test name says this spans many sectors and string records. The first and last data
  // rows show that nothing was lost or shifted.
  QStandardItemModel big(6000, 2);
  big.setHorizontalHeaderLabels({"Linha", "Texto"});
  for (int r = 0; r < big.rowCount(); ++r) {
    big.setData(big.index(r, 0), r);
    big.setData(big.index(r, 1), QStringLiteral("linha nº %1").arg(r));
  }
  const QString path = dir.filePath("big.xls");
  interaction.answerFile(path);
  ExportaGridExcel(interaction, big);
  const QList<QVariantList> rows = sheetRows(readBack(kReadXls, path));
  ASSERT_EQ(rows.size(), 6001);
  EXPECT_EQ(rows.at(1), (QVariantList{0.0, "linha nº 0"}));
  EXPECT_EQ(rows.at(6000), (QVariantList{5999.0, "linha nº 5999"}));
}

TEST_F(GridExport, AnExistingFileIsReplacedOnlyWhenThePersonAgrees) {
  const QString path = dir.filePath("grid.xlsx");
  QFile existing(path);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("old");
  existing.close();

  interaction.answerFile(path);
  // Refusing the overwrite question must leave the 3-byte "old" file untouched and show only the
  // question.
  interaction.answerYesNo(false);
  ExportaGridExcel(interaction, model);
  EXPECT_EQ(interaction.shownTexts(), QStringList{"Arquivo já existe. Deseja substituí-lo?"});
  EXPECT_EQ(QFileInfo(path).size(), 3);

  // clear resets the recorded texts and answers before the second attempt, in which agreeing
  // replaces the file.
  interaction.clear();
  interaction.answerFile(path);
  interaction.answerYesNo(true);
  ExportaGridExcel(interaction, model);
  EXPECT_EQ(interaction.lastText(), "Exportação do grid concluída.");
  EXPECT_EQ(sheetRows(readBack(kReadXlsx, path)), expected);
}

TEST_F(GridExport, AnotherExtensionIsRefusedAndCancellingDoesNothing) {
  // A .csv path throws a ServiceError and creates no file.
  interaction.answerFile(dir.filePath("grid.csv"));
  try {
    ExportaGridExcel(interaction, model);
    FAIL() << "expected a refusal";
  } catch (const ServiceError& e) {
    EXPECT_EQ(e.message(), "Extensão de arquivo não suportada!");
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("grid.csv")));

  // An empty path is the cancelled case: no file is written and no message is shown.
  interaction.answerFile(QString());
  ExportaGridExcel(interaction, model);
  EXPECT_TRUE(interaction.shownTexts().isEmpty());
}

}  // namespace
}  // namespace pcp::services
