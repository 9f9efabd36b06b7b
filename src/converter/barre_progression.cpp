#include "converter/barre_progression.h"

#include <QPainter>
#include <algorithm>

namespace pavelin {

namespace {
const QColor Fond(12, 12, 13);
const QColor Remplissage(160, 160, 164);
}  // namespace

BarreProgression::BarreProgression(QWidget* parent) : QWidget(parent)
{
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
    valeur = std::clamp(valeur, 0, m_max);
    const int avant = LargeurRemplie();
    m_valeur = valeur;
    return LargeurRemplie() != avant;
}

int BarreProgression::LargeurRemplie() const
{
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
