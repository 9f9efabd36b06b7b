#pragma once

#include <QAccessible>
#include <QWidget>

namespace pavelin {

// Gives every `Controle` the accessibility interface `Acces` (built from the control), once per program:
// Qt asks the factories for each class of an object, its own first.
template <class Controle, class Acces>
void InstallerAcces()
{
    static const bool installe = [] {
        QAccessible::installFactory([](const QString& classe, QObject* objet) -> QAccessibleInterface* {
            if (classe != QLatin1String(Controle::staticMetaObject.className()) || !objet || !objet->isWidgetType())
                return nullptr;
            return new Acces(static_cast<Controle*>(objet));
        });
        return true;
    }();
    Q_UNUSED(installe);
}

}  // namespace pavelin
