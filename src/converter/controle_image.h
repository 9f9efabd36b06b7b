#pragma once

#include <QLabel>

namespace pavelin {

// A label or picture laid on the window's skin. It keeps the mouse to itself (a press on it never
// reaches the skin beneath, so never moves the window) and tells its owner what the mouse did.
class ControleImage : public QLabel {
    Q_OBJECT
public:
    explicit ControleImage(QWidget* parent);

signals:
    void appuye(QPoint global, Qt::MouseButton bouton);
    void deplace(QPoint global);
    void relache(QPoint global);
    void clique();  // press and release on the control

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace pavelin
