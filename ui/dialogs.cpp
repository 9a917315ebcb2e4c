#include "ui/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace vantrel::ui {

// Not QApplication::activeWindow(): between one box and the next no window
// is active, and a box without a parent stands loose, transient for no
// window of the program.

void showMessage(const QWidget& owner, const QString& prompt, const QString& title)
{
    QMessageBox box(QMessageBox::Information, title, prompt, QMessageBox::Ok, owner.window());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString askText(const QWidget& owner, const QString& prompt, const QString& title)
{
    QInputDialog box(owner.window());
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace vantrel::ui
