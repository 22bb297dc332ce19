// Converts one PNG file into a JPEG file: pngtojpg IN.png OUT.jpg [quality]
#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: pngtojpg IN.png OUT.jpg [quality]\n");
        return 2;
    }
    QCoreApplication app(argc, argv); // lets the JPEG plugin load
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "pngtojpg: cannot read %s\n", argv[1]);
        return 1;
    }
    // JPEG has no alpha channel: flatten onto white.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double a = c.alphaF();
            flat.setPixelColor(x, y, QColor::fromRgbF(c.redF() * a + (1 - a), c.greenF() * a + (1 - a),
                                                      c.blueF() * a + (1 - a)));
        }
    const int quality = argc > 3 ? std::atoi(argv[3]) : 90;
    if (!flat.save(QString::fromLocal8Bit(argv[2]), "JPG", quality)) {
        std::fprintf(stderr, "pngtojpg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
