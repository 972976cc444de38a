#pragma once

// Declared by the game and used by nothing.
class LoginRequest {};
