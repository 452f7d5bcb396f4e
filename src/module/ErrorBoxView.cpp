/*
 * Builds the error box's dialog from an ErrorBox: a critical icon beside the read-only worded
 * message, an OK button, and a right-click menu with copy and close actions. Captions come only
 * from retranslate, so a language change rewrites them in place.
 */
#include "module/ErrorBoxView.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "module/ErrorBox.h"

namespace pcp::module {

ErrorBoxView::ErrorBoxView(ErrorBox& box, QWidget* parent)
    : QDialog(parent),
      image_(new QLabel(this)),
      memo_(new QPlainTextEdit(this)),
      okButton_(new QPushButton(this)),
      copyAction_(new QAction(this)),
      closeAction_(new QAction(this)) {
  setObjectName(QStringLiteral("F_Erro"));
  image_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
  image_->setAlignment(Qt::AlignTop);
  memo_->setObjectName(QStringLiteral("Memo1"));
  memo_->setReadOnly(true);
  memo_->setPlainText(box.message());
  // Right-clicking the message opens the box's own menu.
  memo_->setContextMenuPolicy(Qt::NoContextMenu);
  okButton_->setObjectName(QStringLiteral("SpeedButton1"));
  // As the default button, it is pressed by Return in the dialog.
  okButton_->setDefault(true);
  copyAction_->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
  closeAction_->setObjectName(QStringLiteral("Fechar1"));
  // Qt::Key_Enter is the keypad Enter key, so this shortcut closes the box from the keypad as
  // well.
  closeAction_->setShortcut(QKeySequence(Qt::Key_Enter));
  addActions({copyAction_, closeAction_});
  // The dialog's right-click menu lists the two actions added above, copy then close.
  setContextMenuPolicy(Qt::ActionsContextMenu);

  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(closeAction_, &QAction::triggered, this, &QDialog::accept);
  // Captures the box by reference, so the box must outlive this dialog.
  connect(copyAction_, &QAction::triggered, this, [&box] { box.copyTechnicalInformation(); });

  auto* message = new QHBoxLayout;
  message->addWidget(image_);
  message->addWidget(memo_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  auto* layout = new QVBoxLayout(this);
  // Stretch factor 1 gives the message row all extra height, while the button row keeps its size.
  layout->addLayout(message, 1);
  layout->addLayout(buttons);
  resize(460, 220);
  retranslate();
}

void ErrorBoxView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}

void ErrorBoxView::retranslate() {
  setWindowTitle(QCoreApplication::translate("TF_Erro", "Mensagem"));
  okButton_->setText(QCoreApplication::translate("TF_Erro", "&OK"));
  copyAction_->setText(QCoreApplication::translate("TF_Erro", "Copiar informações técnicas"));
  closeAction_->setText(QCoreApplication::translate("TF_Erro", "Fechar"));
}

std::unique_ptr<QDialog> ErrorBox::createDialog(QWidget* parent) {
  return std::make_unique<ErrorBoxView>(*this, parent);
}

}  // namespace pcp::module
