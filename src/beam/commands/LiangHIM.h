#pragma once
// The beam interaction object: every prompt, selection and pick of the beam commands.

class CLiangHIM {
public:
    static CLiangHIM* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    virtual ~CLiangHIM() = default;

private:
    CLiangHIM() = default;
    static CLiangHIM* m_pInstance;
};
