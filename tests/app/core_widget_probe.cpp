// Compiled against the core library only: this include must not be found.
#include <QWidget>

int probe() {
    return 0;
}
