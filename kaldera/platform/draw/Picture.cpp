#include "Picture.h"

#include "CDialogWidget.h"
#include "CWnd.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

QWidget* PictureWidget(CWnd& wnd) {
    QWidget* window = wnd.GetSafeHwnd();
    return window ? ClientArea(window) : nullptr;
}

// grab() paints the widget and its children into a pixmap, so windows lying over it do not show;
// RGB32 drops the alpha channel and leaves an opaque image.
QImage ScreenImage(QWidget& client) {
    return client.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool WriteSvg(QWidget& client, QIODevice& device) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(client.size());
    // View box and size agree, so one SVG unit is one widget pixel; with the widget's own
    // resolution, a 12-point font at 96 dpi takes 16 units, as on screen.
    svg.setViewBox(QRect(QPoint(0, 0), client.size()));
    svg.setResolution(client.logicalDpiX());
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    client.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // The generator writes the document out when painting ends, so the device holds a complete SVG
    // only after this call.
    return painter.end();
}

// The whole picture in memory, so that its write to the file can be checked byte for byte:
// the file's writers report a short write (a full disk) as a count, not as an error.
std::optional<QByteArray> PictureBytes(QWidget& client, PictureFormat format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool drawn = format == PictureFormat::Svg ? WriteSvg(client, buffer)
                                                    : ScreenImage(client).save(&buffer, "PNG");
    if (!drawn) {
        return std::nullopt;
    }
    return bytes;
}

// Whether path names something that is there and is not a file (a device, a named pipe, a
// socket, a folder), through symbolic links. The file is written beside its name and renamed
// over it, which would put a file in the place of such a thing and call that a success.
bool NamesWhatIsNoFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

} // namespace

// Looks at the ending alone: "plan.SVG" gives Svg, while "plan" and "plan.svg.bak" give Png.
PictureFormat PictureFormatOfFile(const std::string& path) {
    return QString::fromStdString(path).endsWith(".svg", Qt::CaseInsensitive) ? PictureFormat::Svg
                                                                              : PictureFormat::Png;
}

bool SaveWindowPicture(CWnd& wnd, const std::string& path, PictureFormat format) {
    QWidget* client = PictureWidget(wnd);
    if (!client || path.empty() || NamesWhatIsNoFile(path)) {
        return false;
    }
    const std::optional<QByteArray> bytes = PictureBytes(*client, format);
    if (!bytes) {
        return false;
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Flushed before commit, which would rename the file even when the last write of the
    // buffered bytes fell short.
    if (file.write(*bytes) != bytes->size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CopyWindowPicture(CWnd& wnd) {
    if (QWidget* client = PictureWidget(wnd)) {
        QGuiApplication::clipboard()->setImage(ScreenImage(*client));
    }
}

std::string ShowSavePictureDialog(CWnd* owner) {
    const QString png = QStringLiteral("PNG picture (*.png)");
    const QString svg = QStringLiteral("SVG drawing (*.svg)");
    QFileDialog dialog(owner ? owner->GetSafeHwnd() : nullptr, QStringLiteral("Save Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, svg});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, svg](const QString& filter) {
            // The suffix is added only to a name typed without one: "plan" under the SVG filter
            // becomes "plan.svg", while "plan.png" keeps its ending, which PictureFormatOfFile
            // reads as PNG.
            dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first().toStdString();
}
