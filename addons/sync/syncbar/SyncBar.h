#pragma once

#include "addons/sync/syncbar/SyncBarForm.h"
#include "console/types/Bulk.h"

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

// The progress strip of the two transfer dialogs (571 x 35): a dark fill growing from the left
// with the percentage under the strip's outline and the caption (the action word and the
// feature in progress), the whole fill and Complete at 100 %, or the red alert image of a
// transfer error without fill or caption. It keeps no transfer state: its owner feeds it.
// The front image is replaced only when the frame or the error shown changes, and an unchanged
// percentage does nothing, so a stream of progress reports repaints only the fill. The front
// label and the caption label hold the image and the text, hidden: the bar paints them.
class SyncBar : public QWidget, public Ui::syncBar {
    Q_OBJECT

public:
    // The two appearances: the bulk type (blue, "Sending" or "Receiving") and the
    // synchronisation type (green, "Synchronizing").
    enum Type { TypeBulk = 0, TypeSync = 1 };

    SyncBar(QWidget* parent, Type type);
    ~SyncBar() override;

    // A space and the feature's name after the caption word; empty removes it.
    void setAdditionalMessage(const QString& name);
    // The bulk strip of the direction and its word; redrawn at once.
    void setDirection(bool sending);
    // Chooses the front image and the caption from the present values.
    void updateFront();

    int percentShown() const { return percent; }
    int errorShown() const { return error; }
    // The strip frame the front image shows (0 outline, 1 with the word, 2 Complete); -1 none.
    int frameShown() const { return subImage; }
    QString caption() const;
    // The full-width rectangle the fill takes at the present percentage (empty: no fill).
    QRect fillRect() const;
    QColor fillColor() const { return *barColor; }

public slots:
    void setPercent(int percent);
    // 0 clears an error and brings the progress frames back.
    void setError(Bulk::Error error);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The frame of stage: in the running stage the outline when a caption is drawn over it,
    // else the frame that carries the word itself.
    int frameOf(int stage) const;
    void showFrame(int frame);
    // The caption label's text, and a repaint of its strip when it changes.
    void setCaption(const QString& text);
    // The caption label's picture of its present text, as it would paint it.
    QPixmap captionPicture() const;
    void loadStrip(const char* path);

    int stage = 3;
    int percent = 0;
    int error = Bulk::NoError;
    int shownError = Bulk::NoError;
    int subImage = -1;
    const QColor* barColor;
    std::unique_ptr<QPixmap> frontImage;
    QMap<int, QPixmap> errorImages;
    QString message;
    QString additionalMessage;
    // The caption's picture as the last paint drew it; null until the next paint needs it.
    QPixmap shownCaption;
};
