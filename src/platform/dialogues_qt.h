#pragma once

#include "platform/dialogues.h"

class QWidget;

namespace pavelin {

class DialoguesQt : public Dialogues {
public:
    explicit DialoguesQt(QWidget* parent = nullptr) : m_parent(parent) {}
    void DefinirParent(QWidget* parent) { m_parent = parent; }

    int MsgBox(const QString& texte, int style, const QString& titre) override;
    QString ShowOpen(const QString& titre, const QString& filtre, const QString& extensionParDefaut) override;

private:
    QWidget* m_parent;
};

// "Description|*.Ext|..." as a Qt name filter list ("Description (*.Ext)").
QString FiltreQt(const QString& filtre);

}  // namespace pavelin
