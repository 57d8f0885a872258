// The translation unit that carries a precompiled header of Qt (cmake/Vorkompiliert.cmake).
