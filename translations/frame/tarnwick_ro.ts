<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Selectarea comenzii numerice</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Vă rugăm să selectați comanda numerică:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comenzi numerice</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Mașini</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Lista de mașini este goală!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Producător: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Locație: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Nume: %1 
Comandă: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Ștergere mașină</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Glisați înapoi pentru a anula</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nu este posibil!</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>Apel macro</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>Favorit eliminat</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>Favorit salvat</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>Selectați mai întâi un sistem de comandă!</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>Nu există apel macro pentru această sculă.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiat în clipboard</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>Introduceți un nume:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>Intrare găsită în baza de date.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>Nu ați selectat o comandă implicită în setări!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Eroare la inserarea în baza de date</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Eroare la ștergerea din baza de date</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Favorit %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Salvat în inch</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Salvat în mm</translation>
    </message>
</context>
<context>
    <name>FavoritePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Introducere incorectă:
raza colțului nu poate fi
mai mare decât raza</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Introduceți datele sculei:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Date lipsă: Vă rugăm să introduceți ceva în câmpul &apos;Nume&apos;</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Date lipsă: Vă rugăm să alegeți o comandă din listă</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Mașină salvată</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Mașină actualizată</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Eroare:
Mașina nu a putut fi actualizată</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Eroare:
Mașina nu a putut fi salvată</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Vă rugăm să introduceți datele mașinii:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Datele mașinii</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nume*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producător</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locație</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Comandă*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unitate de măsură</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Alegeți un tip de mașină</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Alegeți o comandă</translation>
    </message>
</context>
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>Opțional, puteți introduce numerele de corector ale sculei:</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>Introduceți numerele de corector ale sculei:</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>Numere de corector ale sculei:</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>Corector lungime:</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>Corector rază:</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Opțional: număr corector</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Corector lungime: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Corector rază: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Introduceți H sau D</translation>
    </message>
</context>
</TS>
