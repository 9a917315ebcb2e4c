// A second yardstick of the startup benchmark: plain Qt showing what the
// main screen shows (its words in the same fonts and boxes, a 640 x 480
// picture stretched to the photograph's box, the four markers, the button
// and the menu bar, in the Fusion style), with none of the program's code,
// reporting at its first paint. The gap between the bare window and this is
// what the main screen's content costs Qt; the gap between this and the
// program is the program's own.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>

#include "first_paint.h"

namespace {

// The main screen's places, in twips as its table gives them; 15 twips make a pixel.
QRect fromTwips(int left, int top, int width, int height)
{
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

struct Words {
    QRect box;
    const char* text;
    double points; // 0: the interface font
};

class Picture : public QWidget {
public:
    Picture(QWidget* parent) : QWidget(parent), m_image(640, 480, QImage::Format_RGB32)
    {
        m_image.fill(QColor(0x4F, 0x6E, 0x4E));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), m_image);
    }

private:
    QImage m_image;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont interfaceFont(QStringLiteral("Liberation Sans"));
    interfaceFont.setPointSizeF(7.8);
    QApplication::setFont(interfaceFont);
    FirstPaint watcher;

    QWidget window;
    window.setWindowTitle(QStringLiteral("                            Vantrel Your Aircraft V 1.2"));
    auto* menuBar = new QMenuBar(&window);
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Print"));
    file->addAction(QStringLiteral("E&xit"));
    menuBar->addAction(QStringLiteral("&Help"));
    menuBar->addAction(QStringLiteral("&Limitations"));
    const int menuHeight = menuBar->sizeHint().height();
    const QRect inside = fromTwips(0, 0, 8268, 6312);
    menuBar->setGeometry(0, 0, inside.width(), menuHeight);
    auto* area = new QWidget(&window);
    area->setGeometry(inside.translated(0, menuHeight));
    QPalette paleCyan = area->palette();
    paleCyan.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
    area->setPalette(paleCyan);
    area->setAutoFillBackground(true);

    const Words words[] = {
        {fromTwips(240, 120, 7812, 492), "         Vantrel Program for Homebuilt Aircraft", 13.8},
        {fromTwips(1200, 600, 5532, 372), "Read the message below then select your aircraft type for entering data.",
         0},
        {fromTwips(5640, 1440, 2052, 252), "Information on this program", 0},
        {fromTwips(5640, 2040, 1932, 252), " Adjust Design C.G.Range", 0},
        {fromTwips(5640, 2880, 1692, 252), "3 point Tail-Dragger", 0},
        {fromTwips(5640, 3480, 1812, 372), "Tricycle Gear", 0},
        {fromTwips(360, 4320, 7572, 852),
         "To use this program you must first have weighed your aircraft and made the necessary measurements from "
         "the program datum which is through the main gear axle.\nClick on Help for details on the procedure to "
         "weigh your aircraft.",
         0},
        {fromTwips(360, 5280, 5652, 492),
         " You will also need to know your aircraft design C.G. limits from a datum and\nadjust this to the program. "
         "See Adjust Design C.G. Range above.",
         0},
    };
    for (const Words& w : words) {
        auto* label = new QLabel(QString::fromUtf8(w.text), area);
        label->setGeometry(w.box);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (w.points > 0) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPointSizeF(w.points);
            label->setFont(font);
        }
    }
    (new Picture(area))->setGeometry(fromTwips(1200, 1080, 3492, 2892));
    for (const int top : {1440, 2040, 2880, 3480})
        (new QRadioButton(area))->setGeometry(fromTwips(5280, top, 132, 252));
    (new QPushButton(QStringLiteral("    Quit Program"), area))->setGeometry(fromTwips(6360, 5280, 972, 516));

    window.resize(inside.width(), inside.height() + menuHeight);
    window.installEventFilter(&watcher);
    window.show();
    return application.exec();
}
