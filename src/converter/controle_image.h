#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QPainterPath>

namespace pavelin {

// A label or picture laid on the window's skin. It keeps the mouse to itself (a press on it never
// reaches the skin beneath, so never moves the window) and tells its owner what the mouse did.
// A picture that acts as a button is also one for the keyboard and for screen readers: Space, Return,
// its shortcuts and the screen reader's press action go through the same signals as the mouse.
class ControleImage : public QLabel {
    Q_OBJECT
public:
    explicit ControleImage(QWidget* parent);

    // Makes the control a push button named `nom`, in the Tab sequence, showing its focus by lighting
    // `contour` (in its own coordinates) once the keyboard has moved the focus.
    void DevenirBouton(const QString& nom, const QPainterPath& contour);
    bool EstBouton() const { return m_bouton; }
    // `touche` presses the button from anywhere in its window.
    void AjouterRaccourci(QKeySequence::StandardKey touche);
    const QList<QKeySequence>& Raccourcis() const { return m_raccourcis; }

public slots:
    // Pressed and released on itself, as a mouse click does.
    void Actionner();

signals:
    void appuye(QPoint global, Qt::MouseButton bouton);
    void deplace(QPoint global);
    void relache(QPoint global);
    void clique();  // press and release on the control

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bouton = false;
    QPainterPath m_contour;
    QList<QKeySequence> m_raccourcis;
};

}  // namespace pavelin
