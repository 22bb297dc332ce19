<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Wersja %1 (kompilacja %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Twoja wiadomość</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Ta aplikacja jest bezpłatną pomocą w pracy z produktami pomiarowymi Vandrel na obrabiarkach. Na podstawie Twoich danych tworzy wywołania NC cykli pomiarowych Vandrel. Kto instaluje aplikację lub cykle, akceptuje podane tutaj wyłączenia gwarancji i odpowiedzialności.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Przed pierwszym użyciem sprawdź, czy oprogramowanie makr i jego parametry są poprawnie ustawione na maszynie: błędne parametry mogą nieoczekiwanie poruszyć maszynę i ją uszkodzić. Odpowiadasz za to, co wprowadzasz do aplikacji i do sterowania.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>Samo otwarcie aplikacji nie zbiera żadnych danych osobowych.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Zachowaj wywołanie makra przyciskiem gwiazdki na jego stronie; Twoje ulubione są tutaj.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Wybierz produkt na stronie głównej lub w menu, a następnie wykonaj kroki pokazane na dole okna.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Maszyny</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Jednostka miary</translation>
    </message>
</context>
</TS>
