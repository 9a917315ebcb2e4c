#include "ui/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include "ui/bring_to_front.h"
#include "ui/frame_extents.h"
#include "ui/windows.h"

namespace vantrel::ui {

namespace {

// Centres a box, frame included, on its owner's frame. Qt's own placement
// guesses the frame (40 pixels of title bar when it sees none) and places
// the frame, while a box whose native window exists is placed by its inside
// area: it lands too high. Done before the box is first mapped; like a
// window, it never stands with its title bar off the work area.
void centreOnOwner(QWidget& box)
{
    const QWidget* owner = box.parentWidget();
    if (!owner || !owner->isVisible())
        return;
    const QRectF around = QRectF(owner->geometry()).marginsAdded(frameAround(*owner));
    const QRect workArea = owner->screen()->availableGeometry();
    placeByFrame(box, [&box, around, workArea](const QMarginsF& frame) {
        const QSizeF outer = QSizeF(box.size()).grownBy(frame);
        const QPointF centred(around.x() + (around.width() - outer.width()) / 2,
                              around.y() + (around.height() - outer.height()) / 2);
        return insideAreaAt(centred, frame, workArea);
    });
}

// A box that belongs to its owner's window. Not QApplication::activeWindow():
// between one box and the next no window is active, and a box without a
// parent stands loose, transient for no window of the program.
//
// A box cannot be minimised, nor its owner while it is open. Its hints
// leave minimising out, but openbox and kwin offer it all the same, and
// minimise the owner with the box, the box with its owner, or the owner
// alone: the other windows would then stand blocked by a box out of sight,
// or the owner be missing when the box is answered. So either comes back at
// once, the box active.
template <class Box>
class OwnedBox : public Box {
public:
    explicit OwnedBox(const QWidget& owner) : Box(owner.window())
    {
        this->setWindowModality(Qt::ApplicationModal);
        this->parentWidget()->installEventFilter(this);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        Box::showEvent(event); // sizes the box and places it Qt's way
        if (!event->spontaneous())
            centreOnOwner(*this);
    }

    void changeEvent(QEvent* event) override
    {
        Box::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            comeBackIfMinimised();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == this->parentWidget() && event->type() == QEvent::WindowStateChange)
            comeBackIfMinimised();
        return Box::eventFilter(watched, event);
    }

private:
    void comeBackIfMinimised()
    {
        QWidget* owner = this->parentWidget();
        if (this->isVisible() && (this->isMinimized() || owner->isMinimized()))
            QMetaObject::invokeMethod(
                this,
                [this, owner] {
                    if (!this->isVisible())
                        return;
                    // The owner only comes back: the box is the window to activate.
                    owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
                    bringToFront(*this);
                },
                Qt::QueuedConnection);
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
