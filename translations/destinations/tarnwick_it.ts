<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versione %1 (build %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Il suo messaggio</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Questa app è un aiuto gratuito per lavorare con i prodotti di misura Vandrel sulle macchine utensili. Dai suoi dati scrive le chiamate NC dei cicli di misura Vandrel. Chi installa l'app o i cicli accetta le esclusioni di garanzia e responsabilità qui indicate.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Prima del primo utilizzo verifichi che il software delle macro e i suoi parametri siano impostati correttamente sulla macchina: parametri errati possono muovere la macchina in modo imprevisto e danneggiarla. Lei risponde di ciò che inserisce nell'app e nel controllo.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>La semplice apertura dell'app non raccoglie dati personali.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Conservi una chiamata macro con il pulsante a stella della sua pagina; i suoi preferiti sono elencati qui.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Scelga un prodotto nella pagina iniziale o nel menu, poi segua i passi mostrati in fondo alla finestra.</translation>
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
        <translation>Macchine</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unità di misura</translation>
    </message>
</context>
</TS>
