#include "converter/controle_image.h"

#include "converter/fabrique_acces.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace pavelin {

namespace {

const QColor CouleurFocus(222, 222, 226);  // the light grey of the close mark's X

// What a screen reader finds in a control: a push button with its press action, a picture, or a text;
// a text named after its caption (a value beside its caption) gives its text as its value. Read from the
// control at each question, since Qt keeps the interface made the first time it was asked for.
class AccesControleImage : public QAccessibleWidget {
public:
    explicit AccesControleImage(ControleImage* controle) : QAccessibleWidget(controle) {}

    QAccessible::Role role() const override
    {
        if (Controle()->EstBouton())
            return QAccessible::Button;
        return Controle()->text().isEmpty() && !Controle()->pixmap().isNull() ? QAccessible::Graphic
                                                                              : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        const bool nomme = !Controle()->accessibleName().isEmpty();
        if (t == QAccessible::Name && !nomme)
            return Controle()->text();
        if (t == QAccessible::Value && nomme && !Controle()->EstBouton())
            return Controle()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList actions = QAccessibleWidget::actionNames();
        if (Controle()->EstBouton())
            actions.prepend(pressAction());
        return actions;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && Controle()->EstBouton())
            Controle()->Actionner();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action != pressAction() || !Controle()->EstBouton())
            return QAccessibleWidget::keyBindingsForAction(action);
        QStringList touches;
        for (const QKeySequence& raccourci : Controle()->Raccourcis())
            touches << raccourci.toString(QKeySequence::NativeText);
        return touches;
    }

private:
    ControleImage* Controle() const { return static_cast<ControleImage*>(widget()); }
};

}  // namespace

ControleImage::ControleImage(QWidget* parent) : QLabel(parent)
{
    InstallerAcces<ControleImage, AccesControleImage>();
    setAttribute(Qt::WA_NoMousePropagation);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ControleImage::DevenirBouton(const QString& nom, const QPainterPath& contour)
{
    m_bouton = true;
    m_contour = contour;
    setAccessibleName(nom);
    setFocusPolicy(Qt::FocusPolicy(focusPolicy() | Qt::TabFocus));
}

void ControleImage::AjouterRaccourci(QKeySequence::StandardKey touche)
{
    auto* raccourci = new QShortcut(touche, this);
    connect(raccourci, &QShortcut::activated, this, &ControleImage::Actionner);
    m_raccourcis += raccourci->keys();
}

void ControleImage::Actionner()
{
    const QPoint centre = mapToGlobal(rect().center());
    emit appuye(centre, Qt::NoButton);
    emit relache(centre);
    emit clique();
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

// A held key does not repeat the action: one press, one click.
void ControleImage::keyPressEvent(QKeyEvent* event)
{
    const bool touche = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                        event->key() == Qt::Key_Enter;
    if (!m_bouton || !touche || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        Actionner();
}

// The focus shows only once the keyboard has moved it (as Qt's own buttons do): a mouse user sees the
// buttons as drawn.
void ControleImage::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_bouton || !hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(CouleurFocus, 1.6));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawPath(m_contour);
}

}  // namespace pavelin
