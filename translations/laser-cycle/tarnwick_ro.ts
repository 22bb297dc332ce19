<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Apel macro pentru 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Apel macro pentru 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Introduceți o valoare corectă în câmpul 'număr corector lungime'</translation>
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
</TS>
