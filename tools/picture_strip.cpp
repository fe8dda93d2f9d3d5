// Renders section pictures side by side into one PNG, to look at them at the unit drawing's scale.
// Not part of the build; compile and run by hand:
//   g++ -std=c++20 -fPIC tools/picture_strip.cpp -o /tmp/picture_strip $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
//   QT_QPA_PLATFORM=offscreen /tmp/picture_strip share/pictures strip.png 100 10 battfredda ventilatore ...
// HEIGHT is the drawing height in pixels, GAP the space between pictures (0: drawn as one unit).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 6) {
        std::fprintf(stderr, "usage: picture_strip FOLDER OUT.png HEIGHT GAP NAME...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int height = QString::fromLocal8Bit(argv[3]).toInt();
    const int gap = QString::fromLocal8Bit(argv[4]).toInt();
    constexpr int kFirstName = 5;
    std::vector<QSize> sizes;
    int width = 20 - gap;
    for (int i = kFirstName; i < argc; ++i) {
        QSvgRenderer svg(folder + '/' + QString::fromLocal8Bit(argv[i]) + ".svg");
        if (!svg.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QSizeF box = svg.viewBoxF().size();
        sizes.emplace_back(int(height * box.width() / box.height()), height);
        width += sizes.back().width() + gap;
    }
    QImage strip(width, height + 40, QImage::Format_ARGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    int x = 10;
    for (int i = kFirstName; i < argc; ++i) {
        const QSize size = sizes[i - kFirstName];
        QSvgRenderer svg(folder + '/' + QString::fromLocal8Bit(argv[i]) + ".svg");
        svg.render(&painter, QRectF(x, 10, size.width(), size.height()));
        if (gap > 0) {
            painter.setFont(QFont("Liberation Sans", 7));
            painter.drawText(QRect(x - 5, height + 14, size.width() + 10, 24), Qt::AlignHCenter | Qt::TextWordWrap,
                             QString::fromLocal8Bit(argv[i]));
        }
        x += size.width() + gap;
    }
    painter.end();
    return strip.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
