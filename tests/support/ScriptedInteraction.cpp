/*
 * Implements the scripted person. Each question records what was shown and then pops the next
 * queued answer of its kind, and runModal records the form's name before handing the form to the
 * next queued handler. An empty queue gives a non-fatal test failure and a fallback answer (No,
 * Cancel, an empty path, or a rejected form), so the run carries on. expectAllAnswersUsed reports
 * and drops leftover answers, and the destructor calls it too.
 */
#include "support/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace pcp::test {

namespace {
template <typename T>
T take(std::deque<T>& queue, const QString& what, T fallback) {
  if (queue.empty()) {
    // ADD_FAILURE marks the test failed without stopping it, so the caller still needs the
    // fallback returned below.
    ADD_FAILURE() << "no scripted answer for: " << what.toStdString();
    return fallback;
  }
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}
}  // namespace

ScriptedInteraction::~ScriptedInteraction() { expectAllAnswersUsed(); }

void ScriptedInteraction::expectAllAnswersUsed() {
  for (const bool yes : yesNo_) ADD_FAILURE() << "a Yes/No answer was never asked for: " << (yes ? "Yes" : "No");
  for (const ui::Answer a : yesNoCancel_) ADD_FAILURE() << "a Yes/No/Cancel answer was never asked for: " << int(a);
  for (const QString& file : files_) ADD_FAILURE() << "a file was never asked for: " << file.toStdString();
  if (!modals_.empty()) ADD_FAILURE() << modals_.size() << " scripted modal form(s) never opened";
  // Clearing the queues means a later call, such as the destructor's, does not report the same
  // leftovers twice.
  yesNo_.clear();
  yesNoCancel_.clear();
  files_.clear();
  modals_.clear();
}

QStringList ScriptedInteraction::shownTexts() const {
  QStringList texts;
  for (const auto& s : shown_) texts << s.text;
  return texts;
}

void ScriptedInteraction::messageBox(ui::MessageIcon icon, const QString& title, const QString& text) {
  const ShownText::Kind kind = icon == ui::MessageIcon::Warning ? ShownText::Warning
                               : icon == ui::MessageIcon::Error ? ShownText::Error
                                                                : ShownText::Information;
  shown_.append({kind, text, title});
}

bool ScriptedInteraction::askYesNo(const QString& text) {
  shown_.append({ShownText::YesNo, text});
  return take(yesNo_, text, false);
}

ui::Answer ScriptedInteraction::askYesNoCancel(const QString& text) {
  shown_.append({ShownText::YesNoCancel, text});
  return take(yesNoCancel_, text, ui::Answer::Cancel);
}

QString ScriptedInteraction::chooseSaveFile(const QString& caption, const QString&, const QString&) {
  return take(files_, caption, QString());
}

QString ScriptedInteraction::chooseOpenFile(const QString& caption, const QString&) {
  return take(files_, caption, QString());
}

bool ScriptedInteraction::runModal(ui::ModalForm& form) {
  modalNames_ << form.formName();
  // The fallback is an empty handler, so a form with nothing scripted is rejected.
  auto handler = take(modals_, form.formName(), std::function<bool(ui::ModalForm&)>{});
  return handler ? handler(form) : false;
}

}  // namespace pcp::test
