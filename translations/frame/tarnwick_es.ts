<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Selección del control</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Seleccione su control:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Máquinas</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





¡La lista de máquinas está vacía!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Fabricante: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Ubicación: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Nombre: %1 
Control: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Eliminar máquina</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Deslice hacia atrás para cancelar</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>¡No es posible!</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>Llamada de macro</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>Favorito eliminado</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>Favorito guardado</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>¡Seleccione primero un control!</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>No hay ninguna llamada de macro para esta herramienta.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>Introduzca un nombre:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>Entrada encontrada en la base de datos.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>¡No ha seleccionado un control predeterminado en los ajustes!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Error al guardar en la base de datos</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Error al eliminar de la base de datos</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Favorito %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Guardado en pulgadas</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Guardado en mm</translation>
    </message>
</context>
<context>
    <name>FavoritePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Entrada incorrecta:
el radio de esquina no debe
ser mayor que el radio</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Introduzca los datos de la herramienta:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Falta un dato: Introduzca algo en el campo &apos;Nombre&apos;</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Falta un dato: Elija un control de la lista</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Máquina guardada</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Máquina actualizada</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Error:
No se pudo actualizar la máquina</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Error:
No se pudo guardar la máquina</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Introduzca los datos de su máquina:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Datos de la máquina</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nombre*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Control*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Elija un tipo de máquina</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Elija un control</translation>
    </message>
</context>
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>Opcional: puede introducir sus números de corrector de herramienta:</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>Introduzca sus números de corrector de herramienta:</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>Números de corrector de herramienta:</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>Corrector de longitud:</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>Corrector de radio:</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Opcional: número de corrector</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Corrector de longitud: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Corrector de radio: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Introduzca H o D</translation>
    </message>
</context>
</TS>
