// Build-time tool: turns the window icon (an XPM) into the desktop's icon
// files, so that the menus and the window show one and the same picture.
//   icon_images INPUT.xpm OUTPUT_DIR NAME SIZE...
// writes OUTPUT_DIR/hicolor/scalable/apps/NAME.svg and, for each SIZE,
// OUTPUT_DIR/hicolor/SIZExSIZE/apps/NAME.png.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

bool Fail(const QString& message) {
    std::fprintf(stderr, "icon_images: %s\n", qPrintable(message));
    return false;
}

QString IconFolder(const QString& outputDir, const QString& size) {
    return outputDir + QStringLiteral("/hicolor/") + size + QStringLiteral("/apps");
}

// One rectangle per run of equal pixels in a row; crispEdges keeps the
// pixel-art edges sharp at any size instead of blurring them.
bool WriteSvg(const QImage& image, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return Fail(QStringLiteral("cannot write ") + path);
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << image.width() << "\" height=\""
        << image.height() << "\" viewBox=\"0 0 " << image.width() << ' ' << image.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == colour)
                ++end;
            // An XPM pixel is either fully transparent (None) or opaque.
            if (qAlpha(colour) != 0) {
                out << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(colour).name(QColor::HexRgb) << "\"/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    out.flush();
    return out.status() == QTextStream::Ok ? true : Fail(QStringLiteral("cannot write ") + path);
}

bool WritePng(const QImage& image, int size, const QString& path) {
    // Nearest neighbour: every PNG pixel is one of the icon's own colours.
    const QImage scaled = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return scaled.save(path, "PNG") ? true : Fail(QStringLiteral("cannot write ") + path);
}

bool Run(const QStringList& arguments) {
    if (arguments.size() < 4)
        return Fail(QStringLiteral("usage: icon_images INPUT.xpm OUTPUT_DIR NAME SIZE..."));
    const QImage image = QImage(arguments[0]).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return Fail(QStringLiteral("cannot read ") + arguments[0]);
    const QString& outputDir = arguments[1];
    const QString& name = arguments[2];

    const QString scalable = IconFolder(outputDir, QStringLiteral("scalable"));
    if (!QDir().mkpath(scalable))
        return Fail(QStringLiteral("cannot create ") + scalable);
    if (!WriteSvg(image, scalable + '/' + name + QStringLiteral(".svg")))
        return false;

    for (const QString& sizeText : arguments.mid(3)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size <= 0)
            return Fail(QStringLiteral("not a size: ") + sizeText);
        const QString folder = IconFolder(outputDir, sizeText + 'x' + sizeText);
        if (!QDir().mkpath(folder))
            return Fail(QStringLiteral("cannot create ") + folder);
        if (!WritePng(image, size, folder + '/' + name + QStringLiteral(".png")))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return Run(arguments) ? 0 : 1;
}
