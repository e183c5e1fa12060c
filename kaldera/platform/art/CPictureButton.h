#pragma once

#include <QPushButton>
#include <QString>

// The widget of an owner-drawn template button: paints the bitmap of its state (up, pressed,
// focused, disabled) from the bitmap registry, or a plain raised face while it has none.
// Without a focused bitmap the focus shows as a dotted rectangle on the up image.
class CPictureButton : public QPushButton {
    Q_OBJECT

public:
    explicit CPictureButton(const QString& caption, QWidget* parent = nullptr);

    void SetBitmaps(const QString& up, const QString& down, const QString& focus,
                    const QString& disabled);
    bool HasBitmaps() const { return !m_up.isEmpty(); }
    const QString& UpBitmap() const { return m_up; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_up, m_down, m_focus, m_disabled;
};
