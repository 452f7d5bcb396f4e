// Every screen and dialog built so far, opened in Spanish and in English,
// shows no Portuguese caption: window titles, labels, buttons, actions, tab
// texts, column headers, choice lists and the printed page's frame. Each one
// is read once in Portuguese and once in the other language, part by part;
// a part that reads the same in both missed tr(), unless it is one of the
// intended exceptions kept beside this test (TranslationSweepExceptions.h).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>
#include <functional>

#include "DetailFixture.h"
#include "accounting/InconsistencyList.h"
#include "editors/CustomerOrderDetails.h"
#include "TranslationSweepExceptions.h"
#include "detail/ItensPage.h"
#include "detail/OrderDetailForm.h"
#include "editors/item/ItemEditorForm.h"
#include "detail/ClosingPage.h"
#include "detail/OrderDetailView.h"
#include "editors/ApprovalDialog.h"
#include "editors/ClosingDateDialog.h"
#include "editors/InputsWithoutStockDialog.h"
#include "editors/PartialClosingDialog.h"
#include "framework/dialogs/DialogTemplates.h"
#include "framework/dialogs/Login.h"
#include "framework/filter/FiltroGlobal2.h"
#include "framework/report/Preview.h"
#include "framework/report/Relatorio_Default5.h"
#include "copy/CopyDialog.h"
#include "editors/mother/MotherOrderFactory.h"
#include "framework/search/MultiSelectSearchForm.h"
#include "module/ErrorBox.h"
#include "module/LanguageDispatcher.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingView.h"
#include "services/orders/OrderValueWords.h"

namespace pcp::test {
namespace {

using module::Language;

// One text the person sees and where it is.
struct Caption {
  // Kind of part, a space, then the slash-joined object names. intendedlySame reads the path back
  // as everything after the last space.
  QString where;
  QString text;
};
using Captions = QList<Caption>;

// Collects a window's captions, each with the object names from the window
// down to its part ("button Panel1/b_linha").
class CaptionWalk {
 public:
  explicit CaptionWalk(const QWidget& window) : window_(window) {}

  // Order matters: the window title first, then each descendant widget in findChildren order, then
  // every action. Building the same window twice gives the same sequence, so
  // expectNoPortugueseLeft can compare captions by index.
  Captions run() {
    add(window_, "window title", window_.windowTitle());
    for (const QWidget* widget : window_.findChildren<QWidget*>()) {
      // Skips widgets inside a class listed in kSweepQtParts, such as a calendar's month and day
      // names.
      if (insideQtsOwnPart(*widget)) continue;
      if (const auto* label = qobject_cast<const QLabel*>(widget)) add(*label, "label", label->text());
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(*button, "button", button->text());
      if (const auto* group = qobject_cast<const QGroupBox*>(widget)) add(*group, "group", group->title());
      if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) add(*tabs, "tab", tabs->tabText(i));
      }
      if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) add(*combo, "choice", combo->itemText(i));
      }
      if (const auto* header = qobject_cast<const QHeaderView*>(widget)) addHeaders(*header);
      // A descendant that is itself a window, such as a child dialog, contributes its own title as
      // well.
      if (widget->isWindow()) add(*widget, "window title", widget->windowTitle());
    }
    for (const QAction* action : window_.findChildren<QAction*>()) {
      if (!insideQtsOwnPart(*action)) add(*action, "action", action->text());
    }
    return out_;
  }

 private:
  // Walks up to, but not including, the walked window, skipping unnamed objects. A button b_linha
  // inside Panel1 gives "Panel1/b_linha", and the window itself gives an empty path.
  QString pathOf(const QObject& part) const {
    QStringList names;
    for (const QObject* o = &part; o && o != &window_; o = o->parent()) {
      if (!o->objectName().isEmpty()) names.prepend(o->objectName());
    }
    return names.join(QLatin1Char('/'));
  }

  // Parts Qt builds and words itself (see kSweepQtParts).
  bool insideQtsOwnPart(const QObject& part) const {
    // inherits also matches subclasses, so a class derived from QCalendarWidget is skipped too.
    // The walked window itself is never tested.
    for (const QObject* o = &part; o && o != &window_; o = o->parent()) {
      for (const char* className : kSweepQtParts) {
        if (o->inherits(className)) return true;
      }
    }
    return false;
  }

  void add(const QObject& part, const char* kind, const QString& text) {
    // Blank or whitespace-only texts are dropped. A part that is blank in only one language
    // therefore shifts the sequence and fails the size check.
    if (!text.trimmed().isEmpty()) out_.append({QLatin1String(kind) + QLatin1Char(' ') + pathOf(part), text});
  }

  // Reads each visible section's title from the model in the header's own orientation, so one code
  // path serves column and row headers. Hidden sections and a header with no model add nothing.
  void addHeaders(const QHeaderView& header) {
    const QAbstractItemModel* model = header.model();
    if (!model) return;
    for (int section = 0; section < header.count(); ++section) {
      if (!header.isSectionHidden(section)) {
        add(header, "column header", model->headerData(section, header.orientation()).toString());
      }
    }
  }

  const QWidget& window_;
  Captions out_;
};

// The window's captions in the order its parts were built, so the same
// window built in two languages lines up part by part.
Captions captionsOf(const QWidget& window) { return CaptionWalk(window).run(); }

// Captions with no letter, such as "1/1" or "-", read the same in every language and are never
// reported.
bool hasLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool appliesTo(SweepLanguages languages, Language language) {
  return languages == SweepLanguages::Both ||
         (languages == SweepLanguages::SpanishOnly && language == Language::Spanish) ||
         (languages == SweepLanguages::EnglishOnly && language == Language::English);
}

// A caption is excused either by its whole text in kSweepSameTexts or by any name on its path
// starting with a kSweepDataWidgets prefix. For example "label Panel1/DBText3" splits into Panel1
// and DBText3, and DBText3 starts with "DBText".
bool intendedlySame(const Caption& caption, Language language) {
  const auto sameText = [&](const SweepException& e) {
    return appliesTo(e.languages, language) && caption.text == QString::fromUtf8(e.text);
  };
  QStringList path = caption.where.section(QLatin1Char(' '), -1).split(QLatin1Char('/'));
  // A tab widget's page stack is Qt's, the pages on it are the window's.
  path.removeAll(QStringLiteral("qt_tabwidget_stackedwidget"));
  const auto dataWidget = [&](const SweepException& e) {
    return appliesTo(e.languages, language) && std::any_of(path.begin(), path.end(), [&](const QString& name) {
             return name.startsWith(QString::fromUtf8(e.text));
           });
  };
  return std::any_of(std::begin(kSweepSameTexts), std::end(kSweepSameTexts), sameText) ||
         std::any_of(std::begin(kSweepDataWidgets), std::end(kSweepDataWidgets), dataWidget);
}

// The language is made active before collect runs, because the windows word their captions while
// they are built.
Captions captionsIn(Language language, const std::function<Captions()>& collect) {
  module::LanguageDispatcher dispatcher;
  dispatcher.setActiveLanguage(language);
  return collect();
}

// Opens the window in Portuguese, Spanish and English and lists what the
// other languages still show in Portuguese.
void expectNoPortugueseLeft(const char* window, const std::function<Captions()>& collect) {
  // Portuguese is read first as the reference. A window showing nothing would make the comparison
  // pass without checking anything.
  const Captions portuguese = captionsIn(Language::Portuguese, collect);
  ASSERT_FALSE(portuguese.isEmpty()) << window << " shows nothing";
  for (const Language language : {Language::Spanish, Language::English}) {
    const char* name = language == Language::Spanish ? "Spanish" : "English";
    const Captions other = captionsIn(language, collect);
    // A different count means the parts no longer line up by index. ASSERT ends this window's
    // check, and the other language is not compared.
    ASSERT_EQ(other.size(), portuguese.size()) << window << " in " << name << " has other parts";
    QStringList left;
    for (qsizetype i = 0; i < other.size(); ++i) {
      const Caption& shown = other.at(i);
      // Reported only when the same part shows the same text in both languages, has a letter, and
      // is not an intended exception.
      if (shown.text == portuguese.at(i).text && hasLetters(shown.text) && !intendedlySame(shown, language)) {
        left << shown.where + QStringLiteral(": \"") + shown.text + QLatin1Char('"');
      }
    }
    EXPECT_TRUE(left.isEmpty()) << window << " in " << name << " still shows Portuguese:\n"
                                << left.join(QLatin1Char('\n')).toStdString();
  }
}

template <typename Dialog>
Captions shownDialog(Dialog& dialog) {
  // processEvents after show, so parts laid out or filled on showing exist before they are read.
  dialog.show();
  QApplication::processEvents();
  return captionsOf(dialog);
}

Captions modalFormCaptions(ui::ModalForm& form) {
  // The dialog is owned here and destroyed on return, after its captions were copied out.
  const auto dialog = form.createDialog(nullptr);
  return shownDialog(*dialog);
}

class TranslationSweep : public DetailFixture {
 protected:
  TranslationSweep() {
    // Order 1 sits on the fixture's default line and order 2 on the processed-products line, both
    // scheduled on 15 March 2024.
    addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    addOrder(OrderRow::of(2).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I"))
                 .comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    search = std::make_unique<framework::SearchForm>(person, connection);
  }

  scheduling::SchedulingForms detailForms() {
    scheduling::SchedulingForms forms;
    forms.orderDetail = [this](scheduling::SchedulingScreen& s) {
      return std::make_unique<detail::OrderDetailForm>(s, search.get());
    };
    return forms;
  }

  // The scheduling window on a line and the tab of its orders, built in the
  // language active now (the screen words its captions as it is created).
  Captions schedulingWindow(qlonglong line) {
    QSqlDatabase db = plant.database();
    // Fixes the server's clock, so each language build of the screen sees the same day and shows
    // the same parts.
    plantdb::setServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    auto owned = std::make_unique<scheduling::SchedulingScreen>(connection, person);
    owned->setForms(detailForms());
    // The view takes ownership of the screen built in this language; both are destroyed when this
    // function returns.
    scheduling::SchedulingView view(std::move(owned));
    view.resize(1280, 680);
    view.show();
    view.screen().selecionarLinha(line);
    view.showTab(line == kLinhaIndustrializados ? scheduling::SchedulingTab::Industrializados
                                                : scheduling::SchedulingTab::Programadas);
    QApplication::processEvents();
    return captionsOf(view);
  }

  Captions detailDialog(qlonglong order, qlonglong line) {
    openLine(line);
    // Set by TheItemsPage before the sweep runs. The other tests read the detail dialog without
    // the items page.
    if (addItemsPage_) form->addPage(std::make_unique<detail::ItensPage>(*form));
    Captions captions;
    editOrder(order, [&](detail::OrderDetailForm& f) { captions = modalFormCaptions(f); });
    return captions;
  }

  bool addItemsPage_ = false;
};

TEST_F(TranslationSweep, TheSchedulingWindowOnEveryKindOfLine) {
  expectNoPortugueseLeft("the scheduling window (deboning line)", [&] { return schedulingWindow(kLinhaDesossa); });
  expectNoPortugueseLeft("the scheduling window (processed products)",
                         [&] { return schedulingWindow(kLinhaIndustrializados); });
}

TEST_F(TranslationSweep, TheOrderDetailDialog) {
  expectNoPortugueseLeft("the order detail dialog", [&] { return detailDialog(1, kLinhaDesossa); });
}

TEST_F(TranslationSweep, TheItemsPage) {
  // Order 2 on the processed-products line is used for the items page.
  addItemsPage_ = true;
  expectNoPortugueseLeft("the items page", [&] { return detailDialog(2, kLinhaIndustrializados); });
}

TEST_F(TranslationSweep, TheItemEditor) {
  // Replaces the fixture's item editor with the real one, so its captions are read.
  editors.item = [this](detail::OrderDetailForm& detalhe) {
    return std::make_unique<editors::item::ItemEditorForm>(detalhe, search.get());
  };
  expectNoPortugueseLeft("the item editor", [&] {
    openLine(kLinhaDesossa);
    form->addPage(std::make_unique<detail::ItensPage>(*form));
    Captions captions;
    editOrder(1, [&](detail::OrderDetailForm& f) {
      // Reads the item editor's captions when it is shown modally and returns false as the
      // person's answer.
      person.answerModal([&](ui::ModalForm& editor) {
        captions = modalFormCaptions(editor);
        return false;
      });
      // Clicking the items page's add-item button is what brings up the item editor.
      f.page<detail::ItensPage>()->b_addItemClick();
    });
    EXPECT_FALSE(captions.isEmpty()) << "the item editor did not open";
    return captions;
  });
}

TEST_F(TranslationSweep, TheOrderDetailsClosingPage) {
  // Two products with different production movement ('A' and 'M') and two items on order 1, so the
  // closing page has rows to list.
  run("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, MOVIMENTACAO_PRODUCAO) "
      "VALUES (1, '1', 'Picanha', 'A'), (2, '2', 'Cupim', 'M')");
  run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
      "QUANTIDADE_PRODUZIR, TIPO_UNIDADE_MEDIDA) VALUES (11, 1, 1, 10, 'P'), (12, 1, 2, 5, 'P')");
  expectNoPortugueseLeft("the order detail's closing page", [&] {
    openLine(kLinhaDesossa);
    form->addPage(std::make_unique<detail::ClosingPage>(*form));
    Captions captions;
    editOrder(1, [&](detail::OrderDetailForm& f) {
      const auto dialog = f.createDialog(nullptr);
      auto& view = static_cast<detail::OrderDetailView&>(*dialog);
      // Selects the closing tab before showing, so its page is the one shown when the captions are
      // read.
      view.pageControl()->setCurrentWidget(view.page(detail::DetailPage::Fechamento));
      captions = shownDialog(*dialog);
    });
    return captions;
  });
}

TEST_F(TranslationSweep, TheFrameworksDialogs) {
  expectNoPortugueseLeft("the filter dialog", [&] {
    framework::TF_FiltroGlobal2 filter(person);
    // One criterion, so the filter dialog's list has a row to read.
    filter.setCriterios({framework::Criterio{framework::kConectorE, QStringLiteral("ID_TABELA_PCP"),
                                             framework::operador::kContendo, {}, {}}});
    return modalFormCaptions(filter);
  });
  expectNoPortugueseLeft("the print preview", [&] {
    framework::report::TF_Relatorio_Default5 report;
    framework::report::TF_Preview preview(report);
    return modalFormCaptions(preview);
  });
  // The aliases "Código" and "Descrição" become the search's column titles and field choices. The
  // DBGrid1 and ComboBox1 entries in kSweepDataWidgets excuse them.
  const framework::SearchCall families{
      .sql = QStringLiteral("SELECT CODIGO_FAMILIA \"Código\", DESCRICAO \"Descrição\" FROM ZELTA_PCP.FAMILIA"),
      .types = {{QStringLiteral("Código"), db::FieldType::Integer}}};
  // Generic, so the same steps serve the single and the multiple-choice search forms. Open shows
  // the dialog modally and answerModal reads it.
  const auto searchCaptions = [&](auto& searchForm) {
    Captions captions;
    person.answerModal([&](ui::ModalForm& modal) {
      captions = modalFormCaptions(modal);
      return false;
    });
    searchForm.Open(families);
    return captions;
  };
  expectNoPortugueseLeft("the search dialog", [&] {
    framework::SearchForm single(person, connection);
    return searchCaptions(single);
  });
  expectNoPortugueseLeft("the multiple-choice search dialog", [&] {
    framework::MultiSelectSearchForm multiple(person, connection);
    return searchCaptions(multiple);
  });
  expectNoPortugueseLeft("the error box", [&] {
    module::ErrorBox box([this] { return connection; }, person);
    return modalFormCaptions(box);
  });
  expectNoPortugueseLeft("the login", [] {
    framework::TCF_Login login;
    return modalFormCaptions(login);
  });
  expectNoPortugueseLeft("the dialog templates", [] {
    framework::TF_Global_Form5 global;
    framework::TF_Single_Form5 single;
    framework::TFilter5 filter;
    // Three templates read one after the other. The sequences are joined in the same order in
    // every language, so the indexes still line up.
    return shownDialog(global) + shownDialog(single) + shownDialog(filter);
  });
}

TEST_F(TranslationSweep, TheCustomerOrderDetailsAndTheAccountingList) {
  expectNoPortugueseLeft("the customer-order production details", [&] {
    editors::CustomerOrderDetails details(connection, 1);
    return modalFormCaptions(details);
  });
  expectNoPortugueseLeft("the accounting inconsistency list", [&] {
    accounting::InconsistencyList list(connection, person);
    // Opened first, so the list's grid has a model and its column headers are read.
    list.Q_Inconsistencia().open();
    return modalFormCaptions(list);
  });
}

// The closing commands' dialogs.
TEST_F(TranslationSweep, TheClosingDialogs) {
  // A host with an empty behaviour, enough to build the partial closing dialog. Its list reads
  // TIPO_ENCERRAMENTO under the name SITUACAO.
  struct Host : scheduling::PartialClosingHost {
    explicit Host(const db::Connection& c)
        : list(c, QStringLiteral("SELECT ID_TABELA_PCP_ENCERRAMENTO, DATA_ENCERRAMENTO, USUARIO_ENCERRAMENTO, "
                                 "TIPO_ENCERRAMENTO SITUACAO, DATA_FECHAMENTO, USUARIO_FECHAMENTO "
                                 "FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO")) {
      list.open();
    }
    qlonglong idTabelaPcp() const override { return 1; }
    db::Dataset& Q_Encerramento() override { return list; }
    void reabrirEncerramentos() override {}
    void inserirEncerramentoParcial(const QString&, const QDate&) override {}
    bool encerrarReabrirOP(const QDate&) override { return false; }
    void atualizaInsumos(bool) override {}
    void excluirEncerramentoAtual() override {}
    db::Dataset list;
  };
  expectNoPortugueseLeft("the closing date dialog", [&] {
    editors::ClosingDateDialog dialog(person);
    return modalFormCaptions(dialog);
  });
  expectNoPortugueseLeft("the inputs without stock", [&] {
    editors::InputsWithoutStockDialog dialog(connection, person);
    // Filled for order 1 before the dialog is read.
    dialog.VerificaInsumosSemEstoque(1);
    return modalFormCaptions(dialog);
  });
  expectNoPortugueseLeft("the user approval", [&] {
    editors::ApprovalDialog dialog(connection, person);
    return modalFormCaptions(dialog);
  });
  expectNoPortugueseLeft("the partial closing dialog", [&] {
    Host host(connection);
    editors::PartialClosingDialog dialog(connection, person, host);
    return modalFormCaptions(dialog);
  });
}

// The listing's title and the frame every printed page carries.
TEST_F(TranslationSweep, ThePrintedPage) {
  expectNoPortugueseLeft("the printed page", [&] {
    showScreen();
    framework::report::TF_Relatorio_Default5 report;
    report.title = screen->listingTitle();
    Captions captions{{QStringLiteral("title"), report.title}};
    // Only footer items with a text function are read, each evaluated with a default PrintContext.
    for (const auto& item : report.pageFooter(report.bodyWidth()).items) {
      if (item.text) captions.append({QStringLiteral("footer"), item.text(framework::report::PrintContext{})});
    }
    return captions;
  });
}

// Situations, operations and process types are data values rules compare:
// the person reads them in the session's language, the rules read the value.
TEST_F(TranslationSweep, OrderValuesAreTranslatedForDisplayOnly) {
  // Expected display words per language. Spanish happens to keep "Programada".
  const struct {
    Language language;
    const char* situation;
    const char* process;
  } cases[] = {
      {Language::Portuguese, "Programada", "Desossa"},
      {Language::Spanish, "Programada", "Deshuesado"},
      {Language::English, "Scheduled", "Deboning"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.language));
    module::LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(c.language);
    showScreen();
    showLine(kLinhaDesossa);
    db::Dataset& orders = screen->MainTable();
    const int row = rowOf(1);
    ASSERT_GE(row, 0);
    orders.moveTo(row);
    // The stored value stays Portuguese in every language, because rules compare it; only
    // displayText follows the session's language.
    EXPECT_EQ(orders.text(QStringLiteral("SITUACAO_TABELA_PCP")), "Programada");
    EXPECT_EQ(orders.displayText(QStringLiteral("SITUACAO_TABELA_PCP")), QString::fromUtf8(c.situation));
    EXPECT_EQ(orders.text(QStringLiteral("DESC_TIPO_PROCESSO")), "Desossa");
    EXPECT_EQ(orders.displayText(QStringLiteral("DESC_TIPO_PROCESSO")), QString::fromUtf8(c.process));
    // The order's composed description carries the process word in the session's language.
    EXPECT_TRUE(orders.text(QStringLiteral("NUMERO_DESCRICAO_OP")).contains(QString::fromUtf8(c.process)));
  }
  // A family's name is passed through untranslated.
  EXPECT_EQ(services::orders::shownWords(QStringLiteral("Dianteiro")), "Dianteiro") << "a family's name is data";
}

// The mother-order form on a mother with an order, and the copy dialog on it.
TEST_F(TranslationSweep, TheMotherOrderFormAndTheCopyDialog) {
  // Mother order 50 on the same line, with order 1 attached to it by the update below.
  addMother(50, kLinhaDesossa, QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 50 WHERE ID_TABELA_PCP = 1"));
  expectNoPortugueseLeft("the mother-order form", [&] {
    showScreen();
    showLine(kLinhaDesossa);
    scheduling::SchedulingForms forms;
    forms.motherOrder = [this](scheduling::SchedulingScreen& s) {
      return editors::mother::createMotherOrder(s, search.get());
    };
    screen->setForms(std::move(forms));
    screen->MainTable().moveTo(rowOf(50, true));
    Captions captions;
    person.answerModal([&](ui::ModalForm& form) {
      captions = modalFormCaptions(form);
      return false;
    });
    // The alter button on a mother order's row opens the mother-order form modally, where
    // answerModal reads it.
    screen->B_AlteraClick();
    return captions;
  });
  expectNoPortugueseLeft("the copy dialog", [&] {
    copy::CopySettings settings;
    settings.idLinhaProducao = kLinhaDesossa;
    copy::CopyDialog dialog(connection, person, settings, search.get());
    // Sets order 1 as the origin, then runs the show and origin-exit handlers, so the order and
    // line description labels hold values before they are read (lbDescricao in kSweepDataWidgets).
    dialog.setOrdemOrigem(1);
    dialog.FormShow();
    dialog.EdOrdemOrigemExit();
    return modalFormCaptions(dialog);
  });
}

}  // namespace
}  // namespace pcp::test
