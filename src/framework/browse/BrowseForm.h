#pragma once
// The browse template (TF_EntryGrid5), headless: a screen that lists the rows
// of one main dataset (MainTable) and offers new, edit, delete, locate,
// filter, print and exit on them.
//
// A screen derives from it, declares MainTable's SQL, fields and update
// object, and overrides onNovo/onAltera/onExclui, which normally hand
// MainTable to a detail form (DetailForm::NovoRegistro and friends):
//
//   class SchedulingForm : public framework::BrowseForm {
//     void onAltera() override { detail_.AlteraRegistro(MainTable()); MainTable().refresh(); }
//   };
//
// Every command checks its own enabling before it runs, so a shortcut, a
// double click or a stale button cannot get round the permissions.

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "framework/Permissions.h"
#include "framework/TitleOrdering.h"
#include "framework/filter/FilterCondition.h"

namespace pcp::ui {
class Interaction;
}

namespace pcp::framework {

// The commands of the tool bar (B_Novo ... B_Sair) and of the context menu.
enum class BrowseCommand { Novo, Altera, Exclui, Localiza, Filtro, Print, Sair };
inline constexpr int kBrowseCommandCount = 7;

// The filter builder, as the browse form calls it: shows the filter dialog
// for mainTable starting from criteria; when the person confirms a valid set,
// the dialog has rewritten and reopened mainTable, criteria holds what was
// confirmed and the answer is true.
using FilterRunner = std::function<bool(db::Dataset& mainTable, QList<Criterio>& criteria)>;

// Prints the column listing of the screen's grid under title ("Listagem "
// followed by the form's caption).
using ListingPrinter = std::function<void(const QString& title, const db::Dataset& rows)>;

class BrowseForm : public QObject {
  Q_OBJECT

 public:
  BrowseForm(db::Connection connection, ui::Interaction& interaction, QObject* parent = nullptr);
  ~BrowseForm() override;

  db::Dataset& MainTable() { return mainTable_; }
  const db::Dataset& MainTable() const { return mainTable_; }
  const db::Connection& connection() const { return connection_; }
  ui::Interaction& interaction() const { return interaction_; }
  const Permissions& permissions() const { return permissions_; }

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

  // A hidden command keeps its enabled state whatever happens.
  void setCommandVisible(BrowseCommand command, bool visible);
  bool isCommandVisible(BrowseCommand command) const;
  bool isCommandEnabled(BrowseCommand command) const;

  // Ativa_Desativa_Botoes: recomputes the enabled commands from the
  // permissions and from whether MainTable has a current row. Runs after
  // MainTable opens, posts or deletes, and at every show.
  void Ativa_Desativa_Botoes();

  // FormShow: reads the permissions anew and opens MainTable. A screen that
  // does more at its show overrides it and calls the template's first; the
  // view calls it at every show.
  virtual void FormShow();
  // FormClose: forgets the remembered filter criteria.
  virtual void FormClose();

  // The commands. Each returns whether it ran (false: disabled, nothing done).
  bool B_NovoClick();
  bool B_AlteraClick();
  bool B_ExcluiClick();
  bool B_LocalizaClick();
  bool B_FiltroClick();
  bool B_PrintClick();
  void B_SairClick();

  // Title click on a grid column: orders MainTable by that field. A second
  // click on the same field reverses the order; another field starts
  // ascending. Only MainTable's own fields are accepted. A failed reorder puts
  // the previous order back, reopens and lets the error go on.
  void CliqueTitulo(const QString& field);
  // The same with a fixed direction (a plain grid always sorts ascending).
  void CliqueTitulo(const QString& field, SortOrder order);
  QString orderField() const { return orderField_; }
  SortOrder sortOrder() const { return sortOrder_; }

  // The remembered filter criteria, offered again at the next filter while
  // the form stays open.
  const QList<Criterio>& rememberedCriteria() const { return criteria_; }
  // MainTable lists only the rows of the last confirmed criteria; confirming
  // the filter with no criteria lists every row again.
  bool filterActive() const { return !criteria_.isEmpty(); }
  void setFilterRunner(FilterRunner runner) { filterRunner_ = std::move(runner); }
  void setListingPrinter(ListingPrinter printer) { listingPrinter_ = std::move(printer); }

  // The title of the column listing: "Listagem " and the caption.
  QString listingTitle() const;

 Q_SIGNALS:
  // The enabled or visible state of some command changed.
  void commandsChanged();
  void captionChanged(const QString& caption);
  // B_Sair: the view closes the window.
  void closeRequested();
  // B_Localiza: a pending edit in the focused control must be written first.
  void pendingEditRequested();
  // filterActive() may have changed.
  void filterChanged();

 protected:
  // A screen's own enabling rules, run at the end of Ativa_Desativa_Botoes
  // (after the template's); they may only narrow what the template allows.
  virtual void adjustCommands() {}
  void setCommandEnabled(BrowseCommand command, bool enabled);

  // What a screen adds to the commands. The template's own do nothing.
  virtual void onNovo() {}
  virtual void onAltera() {}
  virtual void onExclui() {}
  virtual void onLocaliza() {}
  // Runs the filter builder: the FilterRunner when one is set, otherwise
  // the filter dialog (TF_FiltroGlobal2).
  virtual bool runFilter(QList<Criterio>& criteria);
  // Prints; the default hands the listing title to the ListingPrinter (the
  // view sets one that prints its grid). Without one nothing is printed.
  virtual void onPrint();

 private:
  struct CommandState {
    bool visible = true;
    bool enabled = true;
  };
  CommandState& state(BrowseCommand command) { return commands_[size_t(command)]; }
  const CommandState& state(BrowseCommand command) const { return commands_[size_t(command)]; }
  void setEnabledIfVisible(BrowseCommand command, bool enabled);
  bool hasCurrentRow() const;
  // Recomputes the enabling from the live state and tells whether the
  // command may run now.
  bool mayRun(BrowseCommand command);

  db::Connection connection_;
  ui::Interaction& interaction_;
  db::Dataset mainTable_;
  Permissions permissions_;
  QString caption_;
  std::array<CommandState, kBrowseCommandCount> commands_{};
  QList<Criterio> criteria_;
  FilterRunner filterRunner_;
  ListingPrinter listingPrinter_;
  QString orderField_;
  SortOrder sortOrder_ = SortOrder::Ascending;
  QList<int> eventIds_;
};

// The name the screens know the template by.
using TF_EntryGrid5 = BrowseForm;

}  // namespace pcp::framework
