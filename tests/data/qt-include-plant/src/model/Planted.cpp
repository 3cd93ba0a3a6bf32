// A model file that includes Qt: the include rule must refuse it.
#include <QString>
