#pragma once

#include "platform/dialogues.h"

#include <memory>

class QCoreApplication;
class QFileDialog;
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

// The Open dialog as ShowOpen shows it: Qt's own dialog (French whatever the desktop), matching the
// filter's extensions in any case (*.Wav also shows x.wav and x.WAV), typed names without extension
// getting the default one.
std::unique_ptr<QFileDialog> CreerDialogueOuverture(QWidget* parent, const QString& titre, const QString& filtre,
                                                    const QString& extensionParDefaut);

// Qt's own texts (standard buttons, file dialog) in French, whatever the user's locale. False when
// Qt's French translation is not installed; the program then runs with Qt's English texts.
bool InstallerTraductionQtFrancaise(QCoreApplication& application);

}  // namespace pavelin
