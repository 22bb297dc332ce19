<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Selezione del controllo</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Selezionare il proprio controllo:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controlli</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Macchine</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





L&apos;elenco delle macchine è vuoto!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Produttore: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Ubicazione: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Nome: %1 
Controllo: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Elimina macchina</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Scorrere indietro per annullare</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Non possibile!</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>Chiamata macro</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>Preferito rimosso</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>Preferito salvato</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>Selezionare prima un controllo!</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>Non esiste una chiamata macro per questo utensile.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>Inserire un nome:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>Voce trovata nel database.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>Nessun controllo predefinito selezionato nelle impostazioni!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Errore di inserimento nel database</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Errore di rimozione dal database</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Preferito %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Salvato in pollici</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Salvato in mm</translation>
    </message>
</context>
<context>
    <name>FavoritePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Inserimento errato:
il raggio d&apos;angolo non deve
essere maggiore del raggio</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Inserire i dati dell&apos;utensile:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Dato mancante: Inserire un valore nel campo &apos;Nome&apos;</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Dato mancante: Scegliere un controllo dall&apos;elenco</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Macchina salvata</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Macchina aggiornata</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Errore:
Impossibile aggiornare la macchina</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Errore:
Impossibile salvare la macchina</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Inserire i dati della macchina:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Dati macchina</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nome*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Controllo*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Scegliere un tipo di macchina</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Scegli il controllo</translation>
    </message>
</context>
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>Facoltativo: è possibile inserire i numeri di correttore utensile:</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>Inserire i numeri di correttore utensile:</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>Numeri di correttore utensile:</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>Correttore lunghezza:</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>Correttore raggio:</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Opzionale: numero correttore</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Correttore lunghezza: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Correttore raggio: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Inserire H o D</translation>
    </message>
</context>
</TS>
