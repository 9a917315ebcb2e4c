#include "ui/model/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QSplitter>

#include "ui/desktop/bring_to_front.h"
#include "ui/desktop/frame_extents.h"
#include "ui/model/windows.h"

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

namespace {

void setUpMessage(QMessageBox& box, const QString& prompt, const QString& title, MessageIcon icon)
{
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setIcon(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
}

// The files as Qt's file model lists them, but for the picture it gives the
// first column's heading: a new blank picture each time the heading is
// drawn, which Qt keeps among the pictures it has drawn until its cache is
// full. One blank picture serves every time.
class FileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DecorationRole || orientation != Qt::Horizontal)
            return QIdentityProxyModel::headerData(section, orientation, role);
        static const QIcon kBlank = [] {
            QPixmap blank(16, 1);
            blank.fill(Qt::transparent);
            return QIcon(blank);
        }();
        return section == 0 ? QVariant(kBlank) : QVariant();
    }
};

// Wide enough for the title in the title bar a window manager draws over
// the box, which would otherwise shorten it ("Enter ... ign cg"): desktops
// draw titles in a bold font of up to about 12 points, beside the window's
// icon and three buttons of up to about 32 pixels each.
int widthForTitle(const QString& title, const QFont& font)
{
    constexpr double kTitlePoints = 12;
    constexpr int kIconAndButtons = 4 * 32;
    QFont titleFont = font;
    titleFont.setPointSizeF(kTitlePoints);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + kIconAndButtons;
}

} // namespace

void showMessage(const QWidget& owner, const QString& prompt, const QString& title, MessageIcon icon)
{
    OwnedBox<QMessageBox> box(owner);
    setUpMessage(box, prompt, title, icon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool offerChoice(const QWidget& owner, const QString& prompt, const QString& title, const QString& choice)
{
    OwnedBox<QMessageBox> box(owner);
    setUpMessage(box, prompt, title, MessageIcon::Warning);
    QPushButton* takeIt = box.addButton(choice, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(takeIt);
    box.exec();
    return box.clickedButton() == takeIt;
}

QString chooseFileToWrite(const QWidget& owner, const QString& title, const QString& suggested, const QString& filter,
                          const QString& suffix)
{
    // Qt's own chooser keeps its folders, columns and history in a settings
    // file of Qt's, read as it opens and written as it closes: this program
    // writes no file but the one asked for, and opens its chooser the same
    // way every time. Those settings go nowhere.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    OwnedBox<QFileDialog> box(owner);
    box.setObjectName(QStringLiteral("FileChooser"));
    // A desktop's chooser would bring the desktop's look.
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setProxyModel(new FileList(&box));
    box.setWindowTitle(title);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setNameFilter(filter);
    box.setDefaultSuffix(suffix);
    const QFileInfo file(suggested);
    box.setDirectory(file.absolutePath());
    box.selectFile(file.fileName());
    // Qt's narrow first guess at the list of places, which its settings would
    // otherwise widen, cuts the home folder's name off.
    if (auto* places = box.findChild<QSplitter*>(QStringLiteral("splitter")))
        places->setSizes({150, box.width() - 150});
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    return box.selectedFiles().constFirst();
}

QString askText(const QWidget& owner, const QString& prompt, const QString& title)
{
    OwnedBox<QInputDialog> box(owner);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    box.setInputMode(QInputDialog::TextInput);
    // The box takes its size from its layout: the field sets its width.
    if (auto* field = box.findChild<QLineEdit*>()) {
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        field->setMinimumWidth(widthForTitle(title, box.font()) - margins.left() - margins.right());
    }
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace vantrel::ui
