#pragma once
// The person, scripted: answers come from queues the test fills, every text
// shown is recorded in order. An unexpected question fails the test rather
// than guessing an answer, and so does an answer never asked for or a modal
// form scripted but never opened (checked when the person goes, or earlier
// with expectAllAnswersUsed).

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <utility>

#include "module/Interaction.h"

namespace pcp::test {

struct ShownText {
  enum Kind { Warning, Error, Information, YesNo, YesNoCancel };
  ShownText() = default;
  ShownText(Kind kind, QString text, QString title = {}) : kind(kind), text(std::move(text)), title(std::move(title)) {}
  bool operator==(const ShownText&) const = default;

  Kind kind = Warning;
  QString text;
  QString title;  // only boxes that name their own title
};

class ScriptedInteraction : public ui::Interaction {
 public:
  ScriptedInteraction() = default;
  ~ScriptedInteraction() override;
  ScriptedInteraction(const ScriptedInteraction&) = delete;
  ScriptedInteraction& operator=(const ScriptedInteraction&) = delete;

  // Queue answers, consumed in order.
  void answerYesNo(bool yes) { yesNo_.push_back(yes); }
  void answerYesNoCancel(ui::Answer a) { yesNoCancel_.push_back(a); }
  void answerFile(const QString& path) { files_.push_back(path); }
  // A handler for the next modal form: it may drive the headless form and
  // returns whether the form is accepted.
  void answerModal(std::function<bool(ui::ModalForm&)> handler) { modals_.push_back(std::move(handler)); }

  const QList<ShownText>& shown() const { return shown_; }
  QStringList shownTexts() const;
  QString lastText() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
  QStringList modalFormsOpened() const { return modalNames_; }
  void clear() { shown_.clear(); modalNames_.clear(); }
  // Fails the test for each answer scripted but not asked for (and forgets
  // it), so a question the code no longer asks does not pass unnoticed.
  void expectAllAnswersUsed();

  void warning(const QString& text) override { shown_.append({ShownText::Warning, text}); }
  void error(const QString& text) override { shown_.append({ShownText::Error, text}); }
  void information(const QString& text) override { shown_.append({ShownText::Information, text}); }
  void messageBox(ui::MessageIcon icon, const QString& title, const QString& text) override;
  bool askYesNo(const QString& text) override;
  ui::Answer askYesNoCancel(const QString& text) override;
  QString chooseSaveFile(const QString& caption, const QString&, const QString&) override;
  QString chooseOpenFile(const QString& caption, const QString&) override;
  bool runModal(ui::ModalForm& form) override;

 private:
  QList<ShownText> shown_;
  QStringList modalNames_;
  std::deque<bool> yesNo_;
  std::deque<ui::Answer> yesNoCancel_;
  std::deque<QString> files_;
  std::deque<std::function<bool(ui::ModalForm&)>> modals_;
};

}  // namespace pcp::test
