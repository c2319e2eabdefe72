#pragma once

#include <QPointer>
#include <QWidget>

class LoadingSpinner;

// The modal loading overlay: dims the whole window (black at 0.5) and shows the spinner in its
// centre; it takes every mouse and key event while shown, so nothing under it can be used.
// Nested shows are counted: the overlay goes when the last one is hidden.
class LoadingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget *window);

    // The overlay of the window `context` belongs to (created on first use); throws
    // std::invalid_argument for a null context.
    static LoadingOverlay *of(QWidget *context);

    void begin();
    void end();
    bool isActive() const { return m_depth > 0; }
    LoadingSpinner *spinner() const { return m_spinner; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitToWindow();

    LoadingSpinner *m_spinner;
    int m_depth = 0;
};
