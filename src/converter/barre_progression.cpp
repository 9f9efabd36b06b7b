/*
 * Draws a BarreProgression as a filled part and a dark rest, and shows it to screen readers with
 * its value, range and share as text. DefinirValeur clamps into 0..max and tells accessibility
 * only of a real change while a reader is active. It reports whether the filled width moved by a
 * pixel, so the caller repaints only then. DefinirMax ignores a maximum that is not positive or is
 * unchanged, and asks for a repaint otherwise.
 */
#include "converter/barre_progression.h"

#include "converter/fabrique_acces.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace pavelin {

namespace {

const QColor Fond(12, 12, 13);
const QColor Remplissage(160, 160, 164);

// A progress bar for screen readers: its value, maximum and minimum, and the share done as its text.
class AccesBarreProgression : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccesBarreProgression(BarreProgression* barre) : QAccessibleWidget(barre, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        // Max is never 0, since it starts at 100 and DefinirMax refuses 0 or less; value 1 of 3
        // gives 33, shown "33 %".
        return QLocale().toString(qRound(100.0 * Barre()->Valeur() / Barre()->Max())) + QStringLiteral(" %");
    }

    QVariant currentValue() const override { return Barre()->Valeur(); }
    void setCurrentValue(const QVariant&) override {}  // only the conversion moves it
    QVariant maximumValue() const override { return Barre()->Max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    BarreProgression* Barre() const { return static_cast<BarreProgression*>(widget()); }
};

}  // namespace

BarreProgression::BarreProgression(QWidget* parent) : QWidget(parent)
{
    InstallerAcces<BarreProgression, AccesBarreProgression>();
    // paintEvent fills every pixel, the filled part and the rest, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
}

void BarreProgression::DefinirMax(int max)
{
    if (max <= 0 || max == m_max)
        return;
    m_max = max;
    update();
}

bool BarreProgression::DefinirValeur(int valeur)
{
    // Clamped before comparing, so with max 100 a value of 150 reads as 100 and raises no event
    // when already there.
    valeur = std::clamp(valeur, 0, m_max);
    const int avant = LargeurRemplie();
    const bool change = valeur != m_valeur;
    m_valeur = valeur;
    // Asked only while a screen reader listens: the conversion sets the value at every step.
    if (change && QAccessible::isActive()) {
        QAccessibleValueChangeEvent evenement(this, m_valeur);
        QAccessible::updateAccessibility(&evenement);
    }
    // On a 200-pixel bar with max 1000, values 3 and 4 both fill 0 pixels, so no repaint.
    return LargeurRemplie() != avant;
}

int BarreProgression::LargeurRemplie() const
{
    // The 64-bit product keeps width times value from overflowing; width 300, value 50 and max 200
    // give 75.
    return static_cast<int>(static_cast<qint64>(width()) * m_valeur / m_max);
}

void BarreProgression::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const int rempli = LargeurRemplie();
    peintre.fillRect(QRect(0, 0, rempli, height()), Remplissage);
    peintre.fillRect(QRect(rempli, 0, width() - rempli, height()), Fond);
}

}  // namespace pavelin
