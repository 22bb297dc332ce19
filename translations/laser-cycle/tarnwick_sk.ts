<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Volanie makra pre 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Volanie makra pre 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Zadajte, prosím, správnu hodnotu do poľa 'číslo korekcie dĺžky'</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>Volanie makra</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Obľúbená položka odstránená</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Obľúbená položka uložená</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>Najprv vyberte riadiaci systém!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>Pre tento nástroj neexistuje volanie makra.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Skopírované do schránky</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Zadajte názov:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>Záznam sa našiel v databáze.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Vymazať</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>Voliteľne môžete zadať čísla korekcií nástroja:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Zadajte, prosím, čísla korekcií nástroja:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Čísla korekcií nástroja:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Korekcia dĺžky:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Korekcia polomeru:</translation>
        </message>
    </context>
</TS>
