#include "converter/controle_image.h"

#include <QMouseEvent>

namespace pavelin {

ControleImage::ControleImage(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ControleImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit appuye(event->globalPosition().toPoint(), event->button());
}

void ControleImage::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit deplace(event->globalPosition().toPoint());
}

void ControleImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit relache(event->globalPosition().toPoint());
    if (rect().contains(event->position().toPoint()))
        emit clique();
}

}  // namespace pavelin
