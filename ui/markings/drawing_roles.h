#pragma once
// The markings window's drawings paint themselves; screen readers are told
// they are graphics, as the toolkit's shapes are, with the name each drawing
// gives itself ("SMD chip marked 472").

namespace mivera {

// Once is enough: a repeat changes nothing.
void InstallDrawingRoles();

} // namespace mivera
