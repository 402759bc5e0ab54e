#include "addons/sync/syncbar/SyncBar.h"

#include "utilities/addonutils/J5V_Utils.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CLabelDisplay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace {

const QColor kSyncBarColor(0, 100, 0, 255);
const QColor kBulkBarColor(0, 0, 100, 255);
const QColor kSyncTextColor(0, 204, 0, 255);
const QColor kBulkTextColor(3, 148, 208, 255);

constexpr const char* kSyncStrip = ":/img/kolq_bar_sync_rato.png";
constexpr const char* kSendingStrip = ":/img/kolq_bar_sending.png";
constexpr const char* kReceivingStrip = ":/img/kolq_bar_receiving.png";
constexpr int kStripFrames = 3;

constexpr int kStageNone = 0;
constexpr int kStageRunning = 1;
constexpr int kStageComplete = 2;
constexpr int kStageUnknown = 3;

struct AlertImage {
    Bulk::Error error;
    const char* path;
};
constexpr AlertImage kAlertImages[] = {
    {Bulk::TimeOut, ":/img/kolq_bar_alert_bulk.png"},
    {Bulk::MalformedDump, ":/img/kolq_bar_alert_sync.png"},
    {Bulk::SyncError, ":/img/kolq_bar_alert_sync.png"},
    {Bulk::FirmwareVersion, ":/img/kolq_bar_alert_firm.png"},
    {Bulk::NoEditorPort, ":/img/kolq_bar_alert_port.png"},
    {Bulk::IncorrectHardware, ":/img/kolq_bar_alert_incorrect.png"},
};

bool isAlert(int error) {
    return error >= Bulk::TimeOut && error <= Bulk::IncorrectHardware;
}

} // namespace

SyncBar::SyncBar(QWidget* parent, Type type)
    : QWidget(parent), barColor(type == TypeSync ? &kSyncBarColor : &kBulkBarColor) {
    setupUi(this);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    // The bar draws its front image and caption itself, in its own paint: through the labels,
    // each repaint would pass the paint event round the front label's filter again, open two
    // more painters and paint a child widget, for a few columns of fill.
    lblFront->hide();
    lblText->hide();
    // The fill paints every pixel: nothing under the bar needs painting when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    loadStrip(type == TypeSync ? kSyncStrip : kSendingStrip);
    lblText->setForegroundColor(type == TypeSync ? kSyncTextColor : kBulkTextColor);
    message = type == TypeSync ? QStringLiteral("Synchronizing") : QStringLiteral("Sending");
    for (const AlertImage& alert : kAlertImages)
        errorImages.insert(alert.error, QPixmap(QLatin1String(alert.path)));
    updateFront();
}

SyncBar::~SyncBar() = default;

void SyncBar::loadStrip(const char* path) {
    frontImage = std::make_unique<QPixmap>(QLatin1String(path));
}

QString SyncBar::caption() const {
    return lblText->text();
}

void SyncBar::setCaption(const QString& text) {
    if (text == lblText->text())
        return;
    lblText->setText(text);
    shownCaption = QPixmap();
    // The hidden label repaints nothing of itself: the bar draws it.
    update(lblText->geometry());
}

int SyncBar::frameOf(int atStage) const {
    if (atStage != kStageRunning)
        return atStage;
    return (message + additionalMessage).isEmpty() ? 1 : 0;
}

void SyncBar::showFrame(int frame) {
    subImage = frame;
    lblFront->setBackgroundPixmap(J5V_Utils::extractPixmap(*frontImage, frame, kStripFrames));
}

void SyncBar::updateFront() {
    if (isAlert(error)) {
        if (shownError != error)
            lblFront->setBackgroundPixmap(errorImages.value(error));
        setCaption(QString());
        shownError = error;
        return;
    }
    if (error != Bulk::NoError) {
        shownError = error;
        return;
    }
    const int newStage = percent == 0 ? kStageNone : percent > 99 ? kStageComplete : kStageRunning;
    if (shownError == Bulk::NoError && newStage == stage)
        return;
    stage = newStage;
    const int frame = frameOf(stage);
    if (shownError != Bulk::NoError || subImage != frame)
        showFrame(frame);
    setCaption(stage == kStageRunning && subImage == 0 ? message + additionalMessage : QString());
    shownError = error;
}

void SyncBar::setPercent(int value) {
    if (value == percent)
        return;
    const QRect before = fillRect();
    percent = value;
    updateFront();
    // Only the columns between the old and the new edge of the fill change. The paint comes
    // with the next pass of the event loop, together with what a new frame or caption asked
    // for: one paint however many steps and captions came in between.
    const QRect after = fillRect();
    const int from =
        std::min(before.isEmpty() ? 0 : before.right(), after.isEmpty() ? 0 : after.right());
    const int to =
        std::max(before.isEmpty() ? 0 : before.right(), after.isEmpty() ? 0 : after.right());
    update(QRect(from, 0, to - from + 1, height()));
}

void SyncBar::setError(Bulk::Error value) {
    // The same error again at no progress shows nothing new.
    if (value == error && percent == 0)
        return;
    error = value;
    percent = 0;
    updateFront();
    repaint();
}

void SyncBar::setAdditionalMessage(const QString& name) {
    additionalMessage = name.isEmpty() ? QString() : QLatin1Char(' ') + name;
    // The running stage's frame; a stage not yet shown (3) has no frame of its own.
    const int frame = stage == kStageUnknown ? subImage : frameOf(stage);
    if (frame >= 0 && subImage != frame)
        showFrame(frame);
    setCaption(error == Bulk::NoError && stage == kStageRunning && subImage == 0
                   ? message + additionalMessage
                   : QString());
}

void SyncBar::setDirection(bool sending) {
    loadStrip(sending ? kSendingStrip : kReceivingStrip);
    message = sending ? QStringLiteral("Sending") : QStringLiteral("Receiving");
    stage = kStageUnknown;
    subImage = -1;
    updateFront();
    repaint();
}

QRect SyncBar::fillRect() const {
    if (error != Bulk::NoError || percent < 1)
        return {};
    const int right = static_cast<int>(std::trunc(width() * percent * 0.01));
    return QRect(QPoint(0, 0), QPoint(right, height() - 1)).intersected(rect());
}

void SyncBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect fill = fillRect();
    if (!fill.isEmpty())
        painter.fillRect(fill, *barColor);
    // Then what the front label and the caption label would paint over the bar, in that order.
    const QRect front = lblFront->geometry();
    painter.drawPixmap(front.topLeft(), lblFront->backgroundPixmap(),
                       QRect(QPoint(), front.size()));
    // An empty caption draws nothing: no background of its own, no text.
    if (!lblText->shownText().isEmpty() && event->rect().intersects(lblText->geometry())) {
        if (shownCaption.isNull())
            shownCaption = captionPicture();
        painter.drawPixmap(lblText->pos(), shownCaption);
    }
}

void SyncBar::changeEvent(QEvent* event) {
    // What the caption's picture depends on besides its text.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        shownCaption = QPixmap();
    QWidget::changeEvent(event);
}

QPixmap SyncBar::captionPicture() const {
    // Every bar of a run shows the same few captions, and laying out a caption's text costs far
    // more than the rest of a paint: the pictures are kept across bars, by all they depend on.
    const QString key = QStringLiteral("SyncBar/%1/%2/%3/%4x%5/%6")
                            .arg(lblText->font().key())
                            .arg(lblText->foregroundColor().rgba())
                            .arg(lblText->isEnabled())
                            .arg(lblText->width())
                            .arg(lblText->height())
                            .arg(lblText->shownText());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(lblText->size());
    lblText->drawInto(picture);
    QPixmapCache::insert(key, picture);
    return picture;
}
