#pragma once

#include <QString>

namespace pavelin {

// "mm:ss", or "h:mm:ss" from one hour on; seconds rounded half to even; negative or not a number: "00:00".
QString Formater_Duree(double Secondes);

}  // namespace pavelin
