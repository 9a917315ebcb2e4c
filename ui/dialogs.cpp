#include "ui/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QShowEvent>

#include <chrono>

#include "ui/frame_extents.h"

namespace vantrel::ui {

namespace {

// Centres a box, frame included, on its owner's frame. Qt's own placement
// guesses the frame (40 pixels of title bar when it sees none) and places
// the frame, while a box whose native window exists is placed by its inside
// area: it lands too high. Done before the box is first mapped.
void centreOnOwner(QWidget& box)
{
    const QWidget* owner = box.parentWidget();
    if (!owner || !owner->isVisible())
        return;
    QMarginsF frame;
    if (const std::optional<QMargins> extents = requestFrameExtents(box, std::chrono::milliseconds(200)))
        frame = QMarginsF(*extents) / box.devicePixelRatioF();
    const QRect around = owner->frameGeometry();
    const QSizeF outer = QSizeF(box.size()).grownBy(frame);
    const QPointF inside(around.x() + (around.width() - outer.width()) / 2 + frame.left(),
                         around.y() + (around.height() - outer.height()) / 2 + frame.top());
    box.setGeometry(QRect(inside.toPoint(), box.size()));
}

// A box that belongs to its owner's window. Not QApplication::activeWindow():
// between one box and the next no window is active, and a box without a
// parent stands loose, transient for no window of the program.
template <class Box>
class OwnedBox : public Box {
public:
    explicit OwnedBox(const QWidget& owner) : Box(owner.window()) { this->setWindowModality(Qt::ApplicationModal); }

protected:
    void showEvent(QShowEvent* event) override
    {
        Box::showEvent(event); // sizes the box and places it Qt's way
        if (!event->spontaneous())
            centreOnOwner(*this);
    }
};

} // namespace

void showMessage(const QWidget& owner, const QString& prompt, const QString& title)
{
    OwnedBox<QMessageBox> box(owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString askText(const QWidget& owner, const QString& prompt, const QString& title)
{
    OwnedBox<QInputDialog> box(owner);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    box.setInputMode(QInputDialog::TextInput);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace vantrel::ui
