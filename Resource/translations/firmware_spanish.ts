<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>Modelo:</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>Versión de software:</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>Dirección IP:</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>MAC Wi-Fi:</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>Tiempo de uso:</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>Memoria libre:</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>N.º de serie:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Sitio web:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>Correo:</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>horas</translation>
        </message>
        <message>
            <source>1/2</source>
            <translation>1/2</translation>
        </message>
        <message>
            <source>2/2</source>
            <translation>2/2</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Sin red</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>¡Inserte una memoria USB!</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>Exportando...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>Exportación correcta</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>Error al exportar</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>USB</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>Memoria</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>h</source>
            <translation>h</translation>
        </message>
        <message>
            <source>min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>M</source>
            <translation>m</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>mm</translation>
        </message>
        <message>
            <source>mm/s</source>
            <translation>mm/s</translation>
        </message>
        <message>
            <source>Copy File</source>
            <translation>Copiar archivo</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>Espere...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Inténtelo de nuevo</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>Verificando archivo...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>Copiando...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>Espacio insuficiente</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>¡Inserte una memoria USB!</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>Copia completada</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>Tiempo</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>Restante</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>Error de formato</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>Fallo al ir al origen.
Revise los finales de carrera.</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>Fallo al calentar.
Revise los calentadores.</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>Fallo de impresión.
Revise el archivo
y la impresora.</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>No se detecta filamento.
Cargue filamento antes
de reanudar.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>Impresión anómala.
Revise el extrusor.</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>Sin filamento.
Cargue más para
continuar la impresión.</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>Pausando...
espere...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>Preparando la reanudación...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>Cancelar impresión</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>¿Seguro que quiere
 cancelar la impresión?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>SÍ</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NO</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>Cancelando impresión...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>Impresión terminada</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>¡Impresión terminada!</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>Calentando...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>Pausando la impresión...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>Descargando el filamento
aprox. 1 minuto...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>Inserte el nuevo filamento</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>Precalentamiento completado.
Iniciando la carga...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>Cargando, 1-2 minutos aprox.
Pulse Atrás cuando salga el nuevo color</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>Calentando...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>Descargar</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Cargar</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Establecer a cero</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>Precalentar</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Nivelar</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>Preajustando, espere por favor...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>Moviendo al punto %1, espere...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>¡Completado!</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>Ajustes de fábrica</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>Borra todos los datos
de la memoria interna.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Completado</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>Ajustes de fábrica restaurados</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>No se pudo restaurar todo.
Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>¿Restaurar ajustes de fábrica?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>Volviendo a 0, espere por favor…</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>Completado</translation>
        </message>
    </context>
    <context>
        <name>Keyboard</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>3</source>
            <translation>3</translation>
        </message>
        <message>
            <source>4</source>
            <translation>4</translation>
        </message>
        <message>
            <source>5</source>
            <translation>5</translation>
        </message>
        <message>
            <source>6</source>
            <translation>6</translation>
        </message>
        <message>
            <source>7</source>
            <translation>7</translation>
        </message>
        <message>
            <source>8</source>
            <translation>8</translation>
        </message>
        <message>
            <source>9</source>
            <translation>9</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>=</source>
            <translation>=</translation>
        </message>
        <message>
            <source>！</source>
            <translation>！</translation>
        </message>
        <message>
            <source>@</source>
            <translation>@</translation>
        </message>
        <message>
            <source>#</source>
            <translation>#</translation>
        </message>
        <message>
            <source>$</source>
            <translation>$</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>^</source>
            <translation>^</translation>
        </message>
        <message>
            <source>&amp;&amp;</source>
            <translation>&amp;&amp;</translation>
        </message>
        <message>
            <source>*</source>
            <translation>*</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>)</source>
            <translation>)</translation>
        </message>
        <message>
            <source>_</source>
            <translation>_</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>~</source>
            <translation>~</translation>
        </message>
        <message>
            <source>/</source>
            <translation>/</translation>
        </message>
        <message>
            <source>`</source>
            <translation>`</translation>
        </message>
        <message>
            <source>.</source>
            <translation>.</translation>
        </message>
        <message>
            <source>{</source>
            <translation>{</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>[</source>
            <translation>[</translation>
        </message>
        <message>
            <source>]</source>
            <translation>]</translation>
        </message>
        <message>
            <source>|</source>
            <translation>|</translation>
        </message>
        <message>
            <source>\</source>
            <translation>\</translation>
        </message>
        <message>
            <source>:</source>
            <translation>:</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>"</source>
            <translation>"</translation>
        </message>
        <message>
            <source>'</source>
            <translation>'</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>?</source>
            <translation>?</translation>
        </message>
        <message>
            <source>123</source>
            <translation>123</translation>
        </message>
        <message>
            <source>abc</source>
            <translation>abc</translation>
        </message>
        <message>
            <source>%#</source>
            <translation>%#</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>1/2</source>
            <translation>1/2</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>No se puede cargar este idioma.</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>Calentando...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Cargar</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>Calentando el extrusor...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>Precalentamiento completado.
Iniciando la carga...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>Cargando, 1-2 minutos aprox.
Pulse OK cuando salga el nuevo color</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>Temperatura anormal,
revise el extrusor.</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>Cancelar la carga</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>¿Seguro que desea
cancelar la carga?</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Control</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>BL-Touch detectado. Calibre
en la página de ajustes.</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>¿Reanudar la impresión
interrumpida?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>SÍ</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NO</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>¡Error al montar el USB!
Inténtelo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>Error al volver a 0.
Revise la impresora.</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>El movimiento no terminó.
Revise la impresora.</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>PlatformLevel</name>
        <message>
            <source>Z axis offset:</source>
            <translation>Desfase Z:</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Seguir</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>Preajustando, espere por favor...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>Ajuste la plataforma con las flechas
hasta que toque justo la boquilla</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>Calibración guardada. Volviendo a 0...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>Calibración completada</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Terminar</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>Moviendo al punto 2,
espere por favor...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>Afloje la tuerca bajo la plataforma
hasta tocar la boquilla.</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>Moviendo al punto 3,
espere por favor...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>Calentar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Parar</translation>
        </message>
    </context>
    <context>
        <name>PrintCtl</name>
        <message>
            <source>Cancel print job</source>
            <translation>Cancelar impresión</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>¿Seguro que quiere
 pausar la impresión?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>SÍ</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NO</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>Temp. boquilla</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>Temp. plataforma</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>Desfase Z</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>Filamento</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>Parámetros guardados.</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>Parámetros guardados</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>N.º de serie</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Omitir</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>Sin MAC Ethernet</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>No se puede leer el escáner.
Toque Omitir para seguir.</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>¡El número de serie está vacío!</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>¡No se pudo guardar el número!</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Luz</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>Sensor filam.</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>Zumbador</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Calibración</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>¿Eliminar?</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>¿Seguro que quiere
 eliminar el archivo?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>Verificando archivo...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>Copiando archivo...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>¡Inserte una memoria USB!</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>Espacio insuficiente</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>Copia completada</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>Error al copiar</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>TwoButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>Descargar</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>Calentando...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>Calentando el extrusor...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>Descargando el filamento
aprox. 1 minuto...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>Descarga completada</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>Temperatura anormal,
revise el extrusor.</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>Cancelar la descarga</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>¿Seguro que desea
cancelar la descarga?</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>Comprobando información
de la versión...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>Red deficiente. Compruebe
la red y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>Descargando...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>Error de actualización</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>Instalando...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>Actualización completada, reinicie</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>Es la última versión.</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>Hay una nueva versión.</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>Descargando kernel...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>Descargando control...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>Descargando biblioteca...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>Descargando software...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>Hay una nueva versión.
¿Actualizar el firmware?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>Sin conexión</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Buscando…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>Olvidar la red</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Inténtelo de nuevo</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>Red conectada</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>Contraseña demasiado corta</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>La contraseña tiene
menos de 8 caracteres</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Conectando...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>Error de conexión</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>La conexión ha fallado</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>Espacio de almacenamiento insuficiente</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>Recibiendo archivo</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>Error al recibir el archivo</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>Transferencia de archivo cancelada</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>ERROR DE CRC</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>No se pudo guardar el archivo.</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>Compruebe la red
e inténtelo de nuevo.</translation>
        </message>
    </context>
</TS>
