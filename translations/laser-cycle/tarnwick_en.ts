<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Macro call for 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Macro call for 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Please enter a correct value into the 'tool offset number length' field</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>Macro call</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Favorite removed</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Favorite saved</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>Please select a control first!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>There is no macro call for this tool.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Copied to clipboard</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Enter a name:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>Entry found in database.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>Optional, you can enter your tool offset numbers:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Please enter your tool offset numbers:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Tool offset numbers:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Tool offset length:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Tool offset radius:</translation>
        </message>
    </context>
</TS>
