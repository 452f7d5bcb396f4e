#include "editors/EditorFactories.h"

namespace pcp::editors {

// No editor is built yet: every slot stays empty and the commands that open
// an editor stay disabled.
detail::OrderDetailEditors orderDetailEditors() { return {}; }

}  // namespace pcp::editors
