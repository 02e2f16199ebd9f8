// A window (TForm) and the application that runs it (TApplication).
//
// Start-up reads: Application->Initialize(); Application->CreateForm(Form1);
// Application->Run(). CreateForm builds the form, runs its OnCreate through
// the application's error reporting, and makes the first form created the
// main window, which Run shows before it runs the event loop.
#pragma once

#include "Controles.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The toolkit's side of a window, defined by the backend in use.
struct TVentanaNativa;

// Whether a screen reader also reads the window as a document, line by
// line (a page's browse mode): it finds there the parts OrdenDeLectura
// gives, in that order, each telling what it shows once, in its name (no
// description besides).
bool SeLeeComoDocumento();

class TForm;
struct TKit;

// The controls of Forma a reader that reads the window as a document reads,
// in the order it reads them: the window's lines from top to bottom, each
// from left to right, as the number is written (position 15 first). A
// control is on a line when its box's middle is within the height of the
// line's first box (the topmost), and a line goes by its boxes' middles: a
// right-aligned number's wide box is read where its digits stand. Shapes
// are left out, as decoration: what a frame, a band, a bar or an arrow
// marks is read in the controls themselves; so is a label that names
// another control, which says its name.
std::vector<TControl*> OrdenDeLectura(const TForm& Forma);

class TForm : public TObject {
public:
    // White, in the default font (TFont's), until set otherwise.
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption() const;
    void SetCaption(const std::string& Value);
    void SetPosition(int Left, int Top);
    void SetClientSize(int Width, int Height);
    void SetColor(TColor Value);
    void SetFont(const TFont& Value);
    // Keyboard order of the controls that take the focus; the first one gets
    // the focus when the window is first shown.
    void SetTabOrder(const std::vector<TControl*>& Order);
    const std::vector<TControl*>& TabOrder() const { return OrdenTab; }

    // The controls in the order they were made, which is the order they are
    // painted in (later ones over earlier ones).
    int ControlCount() const { return int(Controles.size()); }
    TControl* Controls(int Index) const { return Controles.at(std::size_t(Index)).get(); }

    // Tells a screen reader Text through the control that has the window's
    // keyboard focus (the window itself when none has): Text becomes that
    // control's accessible description, which a reader speaks as it changes
    // and again whenever the control gets the focus. The control that told
    // the text before says it no more, and a text equal to the last is told
    // again. An empty text only withdraws the last one.
    void Anuncia(const std::string& Text);

    void Show();
    // Runs OnCreate through the application's error reporting.
    void DoCreate();

    TNotifyEvent OnCreate;

    // The toolkit's side of the window, for the platform layer and tests.
    TVentanaNativa& Nativa() const { return *Ventana; }

private:
    friend class TControl;
    void Adopt(TControl* Control);

    std::unique_ptr<TVentanaNativa> Ventana;
    std::vector<std::unique_ptr<TControl>> Controles;
    std::vector<TControl*> OrdenTab;
    bool Mostrada = false;
    // What told the last text (Anuncia): a control, or the window itself when null.
    bool HayAnunciante = false;
    TControl* Anunciante = nullptr;
};

class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;

    // Sets up the toolkit (on Qt: the classic style with its own palette,
    // and the Tahoma faces where they are installed). Exits with one line on
    // standard error when there is no display to open a window on.
    void Initialize();

    // A window the system refuses to make is told in the error box, and the
    // program ends there with status 1.
    template <class F>
    void CreateForm(F*& Reference)
    {
        std::unique_ptr<F> Form;
        try {
            Form = std::make_unique<F>();
        } catch (const Exception& E) {
            NoArranca(E);
        }
        Reference = Form.get();
        AddForm(std::move(Form));
        Reference->DoCreate();
    }

    // Shows the main window and dispatches events until it is closed, then
    // releases the forms and the toolkit.
    void Run();
    // Releases the forms and the toolkit; Run does it when its loop ends.
    void Finalize();

    // Runs Action; any exception it throws is reported and swallowed, so
    // that the program goes on with the next event.
    void Protect(TObject* Sender, const std::function<void()>& Action);
    // The error box: an error icon, an OK button, titled with Title, the
    // message with a period added when its last character sorts after ".".
    void ShowException(const Exception& E);

    std::string Title;  // by default the program file's name without its extension
    // When set, receives the exceptions instead of ShowException.
    std::function<void(TObject* Sender, const Exception& E)> OnException;

    // A failure that leaves nothing to run: the error box, then the end
    // with status 1.
    [[noreturn]] void NoArranca(const Exception& E);

private:
    void AddForm(std::unique_ptr<TForm> Form);

    friend TKit& KitDelPrograma();
    struct Toolkit;
    std::unique_ptr<Toolkit> Kit;
    bool Abierta = false;  // Initialize set the toolkit up
    std::vector<std::unique_ptr<TForm>> Formas;
    TForm* Principal = nullptr;
};

extern TApplication* Application;
