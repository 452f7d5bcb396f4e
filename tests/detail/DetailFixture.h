#pragma once
// The scheduling screen's plant with the order detail form on its MainTable.
// The person answers the form's search dialog through a search form of the
// test's own; each test opens the form on an order (edit) or on a new row
// and looks at it while it is shown.

#include <functional>
#include <memory>

#include "SchedulingFixture.h"
#include "StandInEditors.h"
#include "detail/OrderDetailForm.h"
#include "framework/search/SearchForm.h"

namespace pcp::test {

class DetailFixture : public SchedulingFixture {
 protected:
  DetailFixture();
  ~DetailFixture() override;

  // Shows the screen on a line, with the detail form ready.
  void openLine(qlonglong line = kLinhaDesossa);
  // Opens the form on an order of the line shown; `whileShown` runs while it
  // is displayed. Returns whether the form saved.
  bool editOrder(qlonglong id, const std::function<void(detail::OrderDetailForm&)>& whileShown);
  bool newOrder(const std::function<void(detail::OrderDetailForm&)>& whileShown);
  // Runs a handler that may refuse; true when it went through.
  static bool accepted(const std::function<void()>& handler);
  // The next search answers with the row whose first column is `code`.
  void answerSearch(const QVariant& code);
  QVariant column(qlonglong id, const QString& column);

  std::unique_ptr<framework::SearchForm> search;
  // The screen's other forms and dialogs openLine plugs in beside the detail form.
  scheduling::SchedulingForms pluggedForms;
  StandInEditorLog editorLog;
  // Handed to the form openLine creates: the stand-ins unless a test changes them.
  detail::OrderDetailEditors editors = standInEditors(person, editorLog);
  detail::OrderDetailForm* form = nullptr;  // the screen's
};

}  // namespace pcp::test
