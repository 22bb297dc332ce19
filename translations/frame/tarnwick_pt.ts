<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Seleção do comando</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Selecione o seu comando:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Máquinas</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





A lista de máquinas está vazia!</translation>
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
Localização: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Nome: %1 
Comando: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Eliminar máquina</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Deslize de volta para cancelar</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Não é possível!</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>Chamada de macro</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>Favorito removido</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>Favorito guardado</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>Selecione primeiro um comando!</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>Não existe chamada de macro para esta ferramenta.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>Introduza um nome:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>Entrada encontrada na base de dados.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>Não selecionou um comando predefinido nas definições!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Erro ao inserir na base de dados</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Erro ao remover da base de dados</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Favorito %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Guardado em polegadas</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Guardado em mm</translation>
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
        <translation type="vanished">Entrada incorreta:
o raio de canto não pode
ser maior do que o raio</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Introduza os dados da ferramenta:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Dado em falta: Introduza algo no campo &apos;Nome&apos;</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Dado em falta: Escolha um comando da lista</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Máquina guardada</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Máquina atualizada</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Erro:
Não foi possível atualizar a máquina</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Erro:
Não foi possível guardar a máquina</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Introduza os dados da sua máquina:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Dados da máquina</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nome*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Comando*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unidade de medida</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Escolha um tipo de máquina</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Escolher comando</translation>
    </message>
</context>
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>Opcional: pode introduzir os seus números de corretor de ferramenta:</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>Introduza os seus números de corretor de ferramenta:</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>Números de corretor de ferramenta:</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>Corretor de comprimento:</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>Corretor de raio:</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Opcional: número do corretor</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Corretor de comprimento: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Corretor de raio: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Introduza H ou D</translation>
    </message>
</context>
</TS>
