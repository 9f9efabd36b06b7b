#pragma once

#include <QWidget>

namespace pavelin {

// A thin progress bar, minimum 0. A value change costs no painting until it moves the bar's end by a
// pixel, and then only a repaint request for the owner to carry out: during a conversion the display
// must not slow the work down.
class BarreProgression : public QWidget {
    Q_OBJECT
public:
    explicit BarreProgression(QWidget* parent);

    int Max() const { return m_max; }
    int Valeur() const { return m_valeur; }
    void DefinirMax(int max);        // a maximum not above the minimum 0 is refused: the scale stays
    bool DefinirValeur(int valeur);  // true when the bar's drawing changed

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int LargeurRemplie() const;

    int m_max = 100;
    int m_valeur = 0;
};

}  // namespace pavelin
